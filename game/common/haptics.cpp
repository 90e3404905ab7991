/*
 * Plays a fixed vibration for each moment, after one shared check of the player's switch and the
 * device. The switch is state of the current world, so it is read afresh on every call.
 */
#include "game/common/haptics.h"

#include <cstdint>
#include <vector>

#include "core/utils/vibration_utils.h"
#include "engine/platform/java_bridge.h"
#include "engine/scene/world.h"

namespace {

using Norvale::Core::Runtime::Utils::VibrationUtils;

struct HapticsSetting {
    bool enabled = true;
};

// Patterns alternate waits and buzzes, in milliseconds.
const std::vector<std::int64_t> kDeath = {0, 180};
// No wait, 35 on, 90 off, 35 on: 160 milliseconds in all.
const std::vector<std::int64_t> kWin = {0, 35, 90, 35};
constexpr std::int64_t kTickMilliseconds = 12;

// The switch is tested first, so the platform is not asked while it is off.
bool Felt() {
    return Haptics::enabled() && engine::JavaBridge::Current().hasVibrator();
}

}  // namespace

void Haptics::Death() {
    if (Felt()) {
        VibrationUtils::Vibrate(kDeath, -1);
    }
}

void Haptics::Win() {
    if (Felt()) {
        VibrationUtils::Vibrate(kWin, -1);
    }
}

void Haptics::Tick() {
    if (Felt()) {
        VibrationUtils::Vibrate(kTickMilliseconds);
    }
}

bool Haptics::enabled() {
    return engine::World::Current().State<HapticsSetting>().enabled;
}

void Haptics::SetEnabled(bool enabled) {
    engine::World::Current().State<HapticsSetting>().enabled = enabled;
}
