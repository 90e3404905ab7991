#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/platform/java_display_metrics.h"
#include "engine/platform/java_object.h"

namespace engine {

// The few calls into Android's Java objects that the device helpers make.
// A device build installs a bridge to the real Java runtime; everywhere else
// the desktop bridge answers, and tests install a scripted one. Every
// reference a call hands out belongs to the caller until it releases it.
// Each run's calls stay on the thread that runs it.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // The engine's own Java player class.
    virtual JavaObject PlayerClass() = 0;
    // The static field `currentActivity` of the player class.
    virtual JavaObject CurrentActivity(JavaObject playerClass) = 0;
    // `activity.getSystemService(name)`.
    virtual JavaObject GetSystemService(JavaObject activity, std::string_view name) = 0;
    // A new display-metrics object filled by the default display of the
    // activity's window manager; empty when a step fails. Whatever the bridge
    // obtains on the way it releases itself.
    virtual std::optional<JavaDisplayMetrics> GetDisplayMetrics(JavaObject activity) = 0;
    // `vibrator.vibrate(long milliseconds)`.
    virtual void Vibrate(JavaObject vibrator, std::int64_t milliseconds) = 0;
    // `vibrator.vibrate(long[] pattern, int repeat)`.
    virtual void Vibrate(JavaObject vibrator, std::span<const std::int64_t> pattern,
                         std::int32_t repeat) = 0;
    // `vibrator.cancel()`.
    virtual void Cancel(JavaObject vibrator) = 0;
    virtual void Release(JavaObject object) = 0;
    // Whether vibrating reaches a motor a player feels. The desktop bridge's
    // calls only log, so a game skips touch feedback there.
    virtual bool hasVibrator() const { return true; }

    // The bridge installed for the current run (the current world's); the
    // desktop bridge until another is installed, and with no run at all.
    static JavaBridge& Current();
    // Installs `bridge` for the current run (nullptr puts the desktop bridge
    // back) and returns the one it replaces, or nullptr for the desktop
    // bridge. The caller keeps ownership and keeps it alive while it is
    // installed.
    static JavaBridge* SetCurrent(JavaBridge* bridge);
    // Changes with every installation in any run, so that helpers which ask
    // the bridge once and keep the answer know when the answer belongs to
    // another bridge. 0 for a run that never installed one.
    static std::uint64_t Generation();
};

}  // namespace engine
