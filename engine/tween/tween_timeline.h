#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

// The clock of one tween: how far through its duration it is, which loop it
// plays and in which direction, and when it is done. It knows nothing of what
// the progress moves, so every kind of tween shares the same timing rules.
class TweenTimeline {
public:
    // Plays once until SetLoops says otherwise.
    TweenTimeline(float duration, Ease ease);

    void SetDuration(float duration) { duration_ = duration; }
    void SetEase(Ease ease) { ease_ = ease; }
    // -1 plays for ever; any other count below 1 plays once.
    void SetLoops(int loops, LoopType loopType);

    // Moves the clock on by `deltaTime` seconds and returns the eased
    // progress to write: 0 is the start value, 1 the end value. A duration of
    // zero or less reaches the end on the first advance. A loop ends when
    // its duration has passed, give or take a hundredth of a millisecond, so
    // a one-second tween at 60 frames a second ends on the 60th frame
    // whatever the rounding of the frame times. Once complete the clock
    // stays on its final progress, which for an even number of back-and-forth
    // loops is the start.
    float Advance(float deltaTime);
    bool IsComplete() const { return complete_; }
    float Duration() const { return duration_; }
    // True during the return legs of back-and-forth loops.
    bool PlaysBackwards() const { return loopType_ == LoopType::BackAndForth && oddLoop_; }

private:
    bool Endless() const { return loops_ == -1; }
    float FinalProgress() const;

    float duration_;
    Ease ease_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    // Seconds into the loop now playing, and how many loops have finished.
    // Double, so that long tweens summed from many frames stay on time.
    double elapsed_ = 0.0;
    int finishedLoops_ = 0;
    bool oddLoop_ = false;
    bool complete_ = false;
};

}  // namespace engine
