#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/java_bridge.h"

namespace engine {

// A bridge for tests: it answers with the values set on it and writes down
// every call, naming each reference by what it stands for, for example
// "getSystemService(activity, vibrator)" or "vibrate(vibrator, 250)".
class ScriptedJavaBridge : public JavaBridge {
public:
    // A false flag makes the matching call answer the null reference; empty
    // metrics make the display-metrics call fail.
    bool hasPlayerClass = true;
    bool hasActivity = true;
    bool hasSystemService = true;
    std::optional<JavaDisplayMetrics> displayMetrics = JavaDisplayMetrics{};

    JavaObject PlayerClass() override;
    JavaObject CurrentActivity(JavaObject playerClass) override;
    JavaObject GetSystemService(JavaObject activity, std::string_view name) override;
    std::optional<JavaDisplayMetrics> GetDisplayMetrics(JavaObject activity) override;
    void Vibrate(JavaObject vibrator, std::int64_t milliseconds) override;
    void Vibrate(JavaObject vibrator, std::span<const std::int64_t> pattern,
                 std::int32_t repeat) override;
    void Cancel(JavaObject vibrator) override;
    void Release(JavaObject object) override;

    const std::vector<std::string>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // References handed out and not released yet.
    std::size_t liveReferences() const { return live_.size(); }

private:
    JavaObject HandOut(bool exists, std::string label);
    std::string Label(JavaObject object) const;

    std::vector<std::string> calls_;
    std::map<std::uint64_t, std::string> labels_;
    std::set<std::uint64_t> live_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
