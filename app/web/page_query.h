#pragma once

// What the page's address asks of the game: `?level=N` opens at level N
// (counted from 1), so a test or a shared link can go straight to a level;
// `?hold` starts the game held before its first step, for a test that plays
// a replay frame by frame (see PageReplay).
class PageQuery {
public:
    // The level asked for, or 0 when the address names none or no number.
    static int Level();
    static bool Hold();
};
