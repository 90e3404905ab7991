#pragma once

#include <cstdint>

// One of the player's on-or-off choices kept in the profile: whether the
// game makes sounds and whether it vibrates the phone.
enum class GameSetting : std::uint8_t { Sound = 0, Vibration = 1 };

// Names the values for scene files.
void RegisterGameSetting();
