#pragma once

#include <atomic>

namespace Norvale::Core::Runtime::Pool {

// A lock the holding thread may take again: it stays held until every lock
// has been matched by an unlock. Taking a free lock is one atomic exchange and
// releasing it one store and one read, which is what a pool held only for a
// push or a pop can afford. A waiter polls briefly and then sleeps, so that
// under contention the holder runs on alone instead of fighting every waiter
// for the lock's cache line.
class ReentrantSpinLock {
public:
    ReentrantSpinLock() = default;
    ReentrantSpinLock(const ReentrantSpinLock&) = delete;
    ReentrantSpinLock& operator=(const ReentrantSpinLock&) = delete;

    // Inline, with only the wait out of line: the free lock is the common case
    // and a call per lock would cost as much as the lock itself.
    void lock() {
        const void* self = Self();
        // Only this thread can have stored its own mark, so a relaxed read
        // that finds it means this thread holds the lock.
        if (owner_.load(std::memory_order_relaxed) == self) {
            ++depth_;
            return;
        }
        int free = 0;
        if (!held_.compare_exchange_strong(free, 1, std::memory_order_acquire,
                                           std::memory_order_relaxed)) {
            WaitAndTake();
        }
        owner_.store(self, std::memory_order_relaxed);
        depth_ = 1;
    }

    // Matches one lock; the last one frees the lock and wakes a sleeping
    // waiter if there is one.
    void unlock() {
        if (--depth_ == 0) {
            owner_.store(nullptr, std::memory_order_relaxed);
            held_.store(0, std::memory_order_release);
            if (sleepers_.load(std::memory_order_relaxed) != 0) {
                WakeOne();
            }
        }
    }

private:
    // A thread is known by the address of its own copy of a thread-local
    // mark: unique among running threads, and read without a library call.
    static const void* Self() {
        static thread_local const char mark = 0;
        return &mark;
    }
    void WaitAndTake();
    void WakeOne();

    // 1 while held. An int, so a waiter can sleep on it.
    std::atomic<int> held_{0};
    // Waiters asleep or about to be. Read without a fence by the unlock, so
    // a wake can be missed; a sleeper's wait is bounded for that reason.
    std::atomic<int> sleepers_{0};
    // Set from a wake until the woken waiter runs.
    std::atomic<bool> waking_{false};
    // The holder's mark; only the holder compares it with its own.
    std::atomic<const void*> owner_{nullptr};
    // Written only by the holder.
    int depth_ = 0;
};

}  // namespace Norvale::Core::Runtime::Pool
