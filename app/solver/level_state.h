#pragma once

#include <compare>
#include <cstdint>
#include <vector>

// The state of a level in play as the search tells states apart: which
// guards are down, which traps are open, and roughly where each character
// stands. Two games in the same state have got equally far.
struct LevelState {
    // One bit per guard and per trap, in the level's order.
    std::uint64_t guardsDown = 0;
    std::uint64_t trapsOpen = 0;
    // Per character: a coarse cell of the floor, -1 once it is dead.
    std::vector<int> places;

    auto operator<=>(const LevelState&) const = default;
};
