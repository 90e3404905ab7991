#pragma once

#include <utility>
#include "engine/routine/coroutine.h"

#include "engine/routine/detail/routine_wait.h"
#include "engine/routine/next_frame.h"
#include "engine/routine/routine_ref.h"
#include "engine/routine/wait_for_end_of_frame.h"
#include "engine/routine/wait_for_seconds.h"

namespace engine {

// The return type of a timed routine: a coroutine that is started on a
// behaviour and then waits with `co_await` for game time (WaitForSeconds), the
// next frame (NextFrame), the end of the frame (WaitForEndOfFrame) or another
// routine (a RoutineRef, or a Routine awaited directly, which then runs nested
// inside this one). A Routine does nothing until it is started or awaited, and
// owns its coroutine frame until then.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the caller, which must destroy it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

class Routine::promise_type {
public:
    // Suspends the awaiting routine and records what it waits for.
    class WaitAwaiter {
    public:
        explicit WaitAwaiter(RoutineWait wait) : wait_(std::move(wait)) {}
        // Awaiting a routine that has already finished does not suspend.
        bool await_ready() const noexcept;
        void await_suspend(Handle awaiting) noexcept;
        void await_resume() const noexcept {}

    private:
        RoutineWait wait_;
    };

    // Runs a routine nested in the awaiting one and continues when it ends.
    class NestedAwaiter {
    public:
        explicit NestedAwaiter(Routine nested) : nested_(std::move(nested)) {}
        bool await_ready() const noexcept { return !nested_.valid(); }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume() const noexcept {}

    private:
        Routine nested_;
    };

    class FinalAwaiter {
    public:
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finishing) noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();

    WaitAwaiter await_transform(WaitForSeconds wait) const;
    WaitAwaiter await_transform(NextFrame wait) const;
    WaitAwaiter await_transform(WaitForEndOfFrame wait) const;
    WaitAwaiter await_transform(const RoutineRef& routine) const;
    NestedAwaiter await_transform(Routine&& nested) const {
        return NestedAwaiter(std::move(nested));
    }

    RoutineState* state = nullptr;
    Handle continuation;
};

}  // namespace engine
