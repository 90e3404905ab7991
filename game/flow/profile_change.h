#pragma once

#include <cstdint>

// What just changed in the player's profile, as the game reports it to
// whatever keeps the profile: a level was built (the level being played and
// the furthest reached), a level was won, or a setting was switched.
enum class ProfileChange : std::uint8_t { Built, Won, Settings };
