#pragma once

#include <vector>

#include "game/common/game_settings.h"

// The player's progress and choices. The scene holds its start values; a
// program that keeps profiles (the window, the page) replaces them with the
// saved one before the first level is built, and saves it again as the game
// reports changes, so a player who closes the game on level 9 comes back to
// level 9.
struct PlayerProfile {
    static void Register();

    // The level being played, counted from 0 and not bounded above: the
    // level list wraps.
    int Level = 0;
    // The highest Level built so far. Levels up to one past it are open in
    // the level select.
    int FurthestLevel = 0;
    // Places in the level list (counted from 0) of every level won, each
    // once; kept in increasing order as levels are won.
    std::vector<int> WonLevels;
    GameSettings Settings;

    // Notes that the level at `level` has been built.
    void Reach(int level);
    // Notes that the level at `place` of the list has been won.
    void MarkWon(int place);
    bool IsWon(int place) const;
    // Whether the level select lets the player start the level at `place`.
    bool IsOpen(int place) const { return place <= FurthestLevel + 1; }

    bool operator==(const PlayerProfile&) const = default;
};
