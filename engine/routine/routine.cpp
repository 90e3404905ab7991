/*
 * Connects coroutine suspension to the scheduler. A timed wait hands its request over and returns
 * control to the scheduler, while a nested routine starts running at once in place of its parent.
 * All promises of a nested chain share one state, whose leaf moves down on entry and back up on
 * completion. The outermost promise must have that state before its first resume.
 */
#include "engine/routine/routine.h"

#include <exception>
#include <string>

#include "engine/platform/log.h"
#include "engine/routine/detail/routine_state.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool RoutineRef::IsRunning() const {
    return state_ && !state_->finished;
}

bool Routine::promise_type::WaitAwaiter::await_ready() const noexcept {
    // Only a wait on another routine can be over before it starts; a wait of zero seconds still
    // suspends.
    return wait_.kind == RoutineWait::Kind::Routine && (!wait_.routine || wait_.routine->finished);
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle awaiting) noexcept {
    RoutineState& state = *awaiting.promise().state;
    state.leaf = awaiting;
    state.scheduler->Suspend(state, std::move(wait_));
}

std::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(
    Handle awaiting) noexcept {
    // The awaiting frame keeps this awaiter, which keeps owning the nested
    // frame, so stopping the routine destroys the nested one with it.
    const Handle nested = nested_.handle_;
    promise_type& promise = nested.promise();
    promise.state = awaiting.promise().state;
    promise.continuation = awaiting;
    promise.state->leaf = nested;
    // Returning the handle makes the nested routine run next by symmetric transfer, without going
    // back through the scheduler.
    return nested;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    Handle finishing) noexcept {
    promise_type& promise = finishing.promise();
    // A routine that failed does not hand control back to the one awaiting
    // it: the scheduler ends the whole chain instead.
    if (promise.continuation && !promise.state->stopRequested) {
        promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    // With no parent to continue, the noop handle returns control to RoutineScheduler::Resume,
    // which sees a finished top or a stop request and ends the routine.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string reason = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Log::Error("Routine stopped by an exception: " + reason);
    // Set before the final suspend, so that FinalAwaiter does not continue the parent and routines
    // waiting for this one are released as after a stop, not as after a completion.
    state->stopRequested = true;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(
    WaitForSeconds wait) const {
    RoutineWait request = RoutineWait::Of(RoutineWait::Kind::Seconds);
    // Holds the length of the wait for now; Suspend adds the current game time to it.
    request.deadline = static_cast<double>(wait.seconds);
    return WaitAwaiter(std::move(request));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) const {
    return WaitAwaiter(RoutineWait::Of(RoutineWait::Kind::NextFrame));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) const {
    return WaitAwaiter(RoutineWait::Of(RoutineWait::Kind::EndOfFrame));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(
    const RoutineRef& routine) const {
    RoutineWait request = RoutineWait::Of(RoutineWait::Kind::Routine);
    request.routine = routine.state();
    return WaitAwaiter(std::move(request));
}

}  // namespace engine
