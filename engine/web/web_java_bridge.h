#pragma once

#include "engine/platform/desktop_java_bridge.h"

namespace engine {

// The bridge of the browser build: it answers as the desktop bridge does,
// but vibrates through the browser's vibration call where the browser has
// one (most phones' browsers; no desktop one) and stays silent where not.
class WebJavaBridge : public DesktopJavaBridge {
public:
    void Vibrate(JavaObject vibrator, std::int64_t milliseconds) override;
    void Vibrate(JavaObject vibrator, std::span<const std::int64_t> pattern,
                 std::int32_t repeat) override;
    void Cancel(JavaObject vibrator) override;
    // The page passes patterns to navigator.vibrate, which phones' browsers
    // feel and the others ignore.
    bool hasVibrator() const override { return true; }
};

}  // namespace engine
