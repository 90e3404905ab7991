/*
 * Keeps started routines in a list and resumes them when their recorded wait matches the current
 * frame number or time. A resumed routine runs until it suspends again, which records a new wait
 * through Suspend, or until it ends or is stopped, which leads to Finish. Routines may start or
 * stop others during a pass, so finished entries stay listed until the pass is over and loops go
 * by index.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/routine/detail/routine_state.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (const auto& state : routines_) {
        state->finished = true;
        state->wait = {};
    }
    // Frames are destroyed by the states; a destructor inside a routine frame
    // that starts or stops routines must not see a half-cleared list.
    auto routines = std::move(routines_);
    routines.clear();
}

RoutineRef RoutineScheduler::Start(const void* owner, Routine routine) {
    const Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->top = handle;
    state->leaf = handle;
    state->scheduler = this;
    state->owner = owner;
    // The awaiters reach the scheduler through this raw pointer, so it must be set before the
    // first resume.
    handle.promise().state = state.get();
    routines_.push_back(state);
    Resume(*state);
    return RoutineRef(std::move(state));
}

void RoutineScheduler::Stop(const RoutineRef& routine) {
    if (routine.state() && routine.state()->scheduler == this) {
        StopState(*routine.state());
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const std::shared_ptr<RoutineState> state = routines_[i];
        if (state->owner == owner) {
            StopState(*state);
        }
    }
}

void RoutineScheduler::BeginFrame(std::uint64_t frame, double time) {
    frame_ = frame;
    time_ = time;
    endOfFrameDone_ = false;
}

void RoutineScheduler::ResumeTimed() {
    // Routines started during the pass land beyond this count; they have already run to their
    // first wait and get their turn in a later pass.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<RoutineState> state = routines_[i];
        const RoutineWait& wait = state->wait;
        // With the tolerance, a deadline of 0.1 is met at time 0.099995, since adding 0.00001
        // gives 0.100005.
        const bool due =
            (wait.kind == RoutineWait::Kind::Seconds && time_ + kTimeTolerance >= wait.deadline) ||
            (wait.kind == RoutineWait::Kind::NextFrame && frame_ >= wait.frame);
        if (due && !state->finished) {
            Resume(*state);
        }
    }
    RemoveFinished();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Set before resuming, so a routine that loops on WaitForEndOfFrame in frame 7 is next due in
    // frame 8, not again in this one.
    endOfFrameDone_ = true;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<RoutineState> state = routines_[i];
        if (state->wait.kind == RoutineWait::Kind::EndOfFrame && frame_ >= state->wait.frame &&
            !state->finished) {
            Resume(*state);
        }
    }
    RemoveFinished();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        routines_.begin(), routines_.end(), [](const auto& state) { return !state->finished; }));
}

std::size_t RoutineScheduler::RunningCount(const void* owner) const {
    return static_cast<std::size_t>(std::count_if(
        routines_.begin(), routines_.end(),
        [owner](const auto& state) { return !state->finished && state->owner == owner; }));
}

void RoutineScheduler::Suspend(RoutineState& state, RoutineWait wait) {
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds:
            // Turns the duration into a point in game time: 2 seconds asked for at time 10 gives
            // 12.
            wait.deadline += time_;
            break;
        case RoutineWait::Kind::NextFrame:
            wait.frame = frame_ + 1;
            break;
        case RoutineWait::Kind::EndOfFrame:
            wait.frame = endOfFrameDone_ ? frame_ + 1 : frame_;
            break;
        case RoutineWait::Kind::Routine:
        case RoutineWait::Kind::None:
            break;
    }
    state.wait = std::move(wait);
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.wait = {};
    state.running = true;
    state.leaf.resume();
    state.running = false;
    // A nested routine that failed leaves top unfinished, so the stop request has to be checked as
    // well.
    if (state.top.done() || state.stopRequested) {
        Finish(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    const bool completed = !state.stopRequested;
    // Marked before the frame is destroyed: a destructor in it may call Stop on this same routine,
    // which then returns early.
    state.finished = true;
    state.wait = {};
    // Not const: some standard libraries declare destroy() non-const.
    Routine::Handle top = std::exchange(state.top, {});
    state.leaf = {};
    top.destroy();
    // Routines waiting for this one carry on at once when it completes, as
    // the awaiting code expects; when it was stopped they carry on at the
    // next frame's routine step instead of being stuck for ever.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const std::shared_ptr<RoutineState> waiter = routines_[i];
        if (waiter->wait.kind != RoutineWait::Kind::Routine ||
            waiter->wait.routine.get() != &state) {
            continue;
        }
        if (completed) {
            // This can recurse: if A waits for B and B for C, the end of C may finish B and then A
            // within the same call.
            Resume(*waiter);
        } else {
            waiter->wait = RoutineWait::Of(RoutineWait::Kind::NextFrame);
            waiter->wait.frame = frame_ + 1;
        }
    }
}

void RoutineScheduler::StopState(RoutineState& state) {
    if (state.finished || state.stopRequested) {
        return;
    }
    state.stopRequested = true;
    if (!state.running) {
        Finish(state);
    }
}

void RoutineScheduler::RemoveFinished() {
    std::erase_if(routines_, [](const auto& state) { return state->finished; });
}

}  // namespace engine
