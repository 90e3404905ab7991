#pragma once

#include <memory>
#include <string>

#include "engine/web/canvas_mapping.h"

namespace engine {

// The page's canvas as the game's screen: a WebGL 2 context on it, sized to
// the canvas's CSS box at the device's pixel ratio or, past RenderScale's
// budget, less (kept so as the page is resized or turned), multisampled only
// on large pixels, touches and the mouse fed into Input, and whether the
// page is hidden so the game can pause.
class WebCanvas {
public:
    // Null (with an error in the log) when the page has no such canvas or
    // the browser gives no WebGL 2 context.
    static std::unique_ptr<WebCanvas> Create(const std::string& selector);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    bool hidden() const { return hidden_; }

private:
    explicit WebCanvas(std::string selector);
    CanvasMapping Mapping() const;
    void Refresh();
    void ListenToEvents();

    std::string selector_;
    int context_ = 0;
    bool hidden_ = false;

    friend struct WebCanvasEvents;
};

}  // namespace engine
