#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/detail/routine_wait.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_ref.h"

namespace engine {

// Runs the timed routines of one world. Routines belong to an owner (the
// behaviour that started them) and are resumed in the order they were started.
// The world tells the scheduler where the frame is: BeginFrame with the
// frame's number and game time, then ResumeTimed at the routine step and
// ResumeEndOfFrame at the end of the frame.
class RoutineScheduler {
public:
    // Waits of seconds that end within this much of the current time count as
    // over, so a tenth of a second at 60 frames a second is six frames and not
    // seven because of rounding.
    static constexpr double kTimeTolerance = 1e-5;

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs `routine` at once up to its first wait. An empty routine, or one
    // that ends before waiting, gives a reference that is not running.
    RoutineRef Start(const void* owner, Routine routine);
    void Stop(const RoutineRef& routine);
    void StopAll(const void* owner);

    void BeginFrame(std::uint64_t frame, double time);
    // Resumes routines whose seconds are over or that wait for this frame.
    void ResumeTimed();
    // Resumes routines waiting for the end of this frame.
    void ResumeEndOfFrame();

    std::size_t RunningCount() const;
    // No routine is running or waiting to be cleared away: nothing to stop.
    bool empty() const { return routines_.empty(); }
    std::size_t RunningCount(const void* owner) const;

    // Called by the awaiters when a routine suspends.
    void Suspend(RoutineState& state, RoutineWait wait);

private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void StopState(RoutineState& state);
    void RemoveFinished();

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::uint64_t frame_ = 0;
    double time_ = 0.0;
    bool endOfFrameDone_ = true;
};

}  // namespace engine
