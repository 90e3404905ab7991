#pragma once

namespace engine {

// Paces a fixed-step game to the browser's animation frames, which come at
// the display's rate (60, 90, 120 Hz or throttled): each frame gets as many
// game steps as the time since the last one holds, so the game runs at its
// own speed on any display. A slow device slows the game instead of
// spiralling into ever more steps per frame, and time spent paused (a hidden
// page gets no frames) is never caught up.
class FrameClock {
public:
    static constexpr int kMaxStepsPerFrame = 4;

    explicit FrameClock(double stepSeconds);

    // The steps to run for an animation frame at `nowMilliseconds` (the
    // browser's frame time). The first frame after construction or Resume
    // runs one step.
    int StepsFor(double nowMilliseconds);
    // Forgets the time since the last frame, for a page shown again.
    void Resume() { started_ = false; }

private:
    double stepMilliseconds_;
    double lastMilliseconds_ = 0.0;
    double owedMilliseconds_ = 0.0;
    bool started_ = false;
};

}  // namespace engine
