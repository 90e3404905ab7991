/*
 * Records each bridge call as a line of text and answers from the flags set on the object, so the
 * exact sequence of calls can be compared. HandOut gives each reference a fresh id, a label and a
 * place in the live set. Label turns references back into text for later calls, and Release takes
 * them out of the live set.
 */
#include "engine/platform/scripted_java_bridge.h"

namespace engine {

JavaObject ScriptedJavaBridge::PlayerClass() {
    calls_.push_back("PlayerClass()");
    return HandOut(hasPlayerClass, "playerClass");
}

JavaObject ScriptedJavaBridge::CurrentActivity(JavaObject playerClass) {
    calls_.push_back("currentActivity(" + Label(playerClass) + ")");
    // A null class yields a null activity whatever the flag says, so one failed lookup carries
    // down the chain.
    return HandOut(hasActivity && playerClass, "activity");
}

JavaObject ScriptedJavaBridge::GetSystemService(JavaObject activity, std::string_view name) {
    std::string service(name);
    calls_.push_back("getSystemService(" + Label(activity) + ", " + service + ")");
    return HandOut(hasSystemService && activity, service);
}

std::optional<JavaDisplayMetrics> ScriptedJavaBridge::GetDisplayMetrics(JavaObject activity) {
    calls_.push_back("getMetrics(" + Label(activity) + ")");
    return activity ? displayMetrics : std::nullopt;
}

void ScriptedJavaBridge::Vibrate(JavaObject vibrator, std::int64_t milliseconds) {
    calls_.push_back("vibrate(" + Label(vibrator) + ", " + std::to_string(milliseconds) + ")");
}

void ScriptedJavaBridge::Vibrate(JavaObject vibrator, std::span<const std::int64_t> pattern,
                                 std::int32_t repeat) {
    std::string call = "vibrate(" + Label(vibrator) + ", [";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The pattern {0, 250} with repeat -1 ends the line as "[0, 250], -1)".
        call += (i == 0 ? "" : ", ") + std::to_string(pattern[i]);
    }
    calls_.push_back(call + "], " + std::to_string(repeat) + ")");
}

void ScriptedJavaBridge::Cancel(JavaObject vibrator) {
    calls_.push_back("cancel(" + Label(vibrator) + ")");
}

void ScriptedJavaBridge::Release(JavaObject object) {
    calls_.push_back("release(" + Label(object) + ")");
    // The label stays behind, so a later call with this reference still logs its name.
    live_.erase(object.id);
}

JavaObject ScriptedJavaBridge::HandOut(bool exists, std::string label) {
    if (!exists) {
        return {};
    }
    // Ids are not reused, so asking twice for one service counts as two live references.
    const JavaObject object{nextId_++};
    labels_[object.id] = std::move(label);
    live_.insert(object.id);
    return object;
}

std::string ScriptedJavaBridge::Label(JavaObject object) const {
    if (!object) {
        return "null";
    }
    const auto found = labels_.find(object.id);
    return found != labels_.end() ? found->second : "#" + std::to_string(object.id);
}

}  // namespace engine
