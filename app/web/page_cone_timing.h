#pragma once

// A timing hook for the browser: `Module.timeConeFan(n)` casts the ray fan
// of the level's first vision cone `n` times against the level's walls, as
// the cone casts it each frame, and returns {rays, microseconds} (the mean
// time of one fan), or null while the level has no cone.
// `Module.timeConeFan(n, rays)` spreads `rays` rays over the same arc. The game's state
// is left as it was: only rays are cast.
class PageConeTiming {
public:
    // Call once, before the loop starts.
    static void Install();
};
