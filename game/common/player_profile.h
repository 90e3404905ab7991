#pragma once

// The player's progress for this run only: nothing saves or loads it, so
// every start of the game begins at the level index the scene holds.
struct PlayerProfile {
    static void Register();

    // Counted from 0 and not bounded above: the level list wraps.
    int Level = 0;
};
