#pragma once

#include "engine/platform/java_bridge.h"

namespace engine {

// The bridge of a build with no Java runtime: it hands out stand-in
// references, reports display metrics of all zeros and, having no vibrator,
// writes each vibrator call to the log at information level instead.
class DesktopJavaBridge : public JavaBridge {
public:
    JavaObject PlayerClass() override;
    JavaObject CurrentActivity(JavaObject playerClass) override;
    JavaObject GetSystemService(JavaObject activity, std::string_view name) override;
    std::optional<JavaDisplayMetrics> GetDisplayMetrics(JavaObject activity) override;
    void Vibrate(JavaObject vibrator, std::int64_t milliseconds) override;
    void Vibrate(JavaObject vibrator, std::span<const std::int64_t> pattern,
                 std::int32_t repeat) override;
    void Cancel(JavaObject vibrator) override;
    void Release(JavaObject) override {}
    bool hasVibrator() const override { return false; }
};

}  // namespace engine
