#pragma once

namespace engine {

// The clock of the current world, for game code.
class Time {
public:
    // Game time in seconds at the start of this frame.
    static float time();
    static double timeAsDouble();
    // Seconds this frame advanced game time by.
    static float deltaTime();
    // Frames started so far; 1 during the first frame.
    static int frameCount();
    // The step Step() advances by, 1/60 s unless changed.
    static float fixedDeltaTime();
};

}  // namespace engine
