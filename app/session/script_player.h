#pragma once

#include <span>

#include "app/session/input_script.h"

namespace engine {
class Renderer;
}

// Plays an input script into a running game frame by frame: its pointer
// events go to Input just before their frame, its screenshots are written
// once their frame is drawn.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const InputScript& script) : script_(script) {}

    // Feeds the pointer events of `frame`, in script order.
    void Feed(int frame) const;
    // Writes the screenshots of `frame` from what `renderer` drew, making
    // their folders as needed; false when any could not be written (each
    // failure is logged).
    bool Capture(int frame, engine::Renderer& renderer) const;

private:
    std::span<const InputScript::Event> EventsOf(int frame) const;

    const InputScript& script_;
};
