#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The state of a level in play as the search tells states apart: which
// guards are down, which traps are open, and roughly where each character
// stands. Two games in the same state have got equally far.
struct LevelState {
    // One bit per guard and per trap, in the level's order.
    std::uint64_t guardsDown = 0;
    std::uint64_t trapsOpen = 0;
    // Per character: the column and row of a coarse cell of the floor,
    // none once it is dead.
    std::vector<std::optional<std::pair<int, int>>> places;

    auto operator<=>(const LevelState&) const = default;
};
