#pragma once

// What the browser tests reach into the page with (PageReplay, PageConeTiming,
// `Module.onStep` and `Module.soundsStarted()`), built only into the test page: the page players
// load links page_no_test_hooks.cpp instead, where each of these does nothing.
class PageTestHooks {
public:
    // Call once, before the loop starts.
    static void Install();
    // Whether the game may make `frame`: a test may hold it before a frame.
    static bool MayStep(int frame);
    // After each game step: `Module.onStep(frame)`, when a test has set it,
    // so a test can hand the page input for the very next step in real time.
    static void AfterStep(int frame);
};
