#pragma once

// What the page gives a browser test that plays a recorded replay with real
// touches, on the page's `Module`:
// - `Module.floorToPage(x, z)`: the floor point (x, 0, z) seen through the
//   main camera, in the page's CSS pixels from its top left ({x, y}), or
//   null while there is no main camera;
// - `Module.objectToPage(name)`: the rectangle of the active UI object of
//   that name (a button, "Level 3" of the level select) in the page's CSS
//   pixels ({x, y, width, height}, x and y its top left), or null when no
//   such object shows;
// - `Module.holdAt(frame)`: the game steps up to `frame` and then waits, so
//   touches sent while it waits reach the step after it, as the replay's
//   frame asks; a negative frame lets it run on.
// An address with `?hold` starts the game held before its first step.
class PageReplay {
public:
    // Call once, before the loop starts.
    static void Install(bool held);
    // Whether the game may make `frame`.
    static bool MayStep(int frame);
};
