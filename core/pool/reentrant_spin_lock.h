#pragma once

#include <atomic>

namespace Norvale::Core::Runtime::Pool {

// A lock the holding thread may take again: it stays held until every lock
// has been matched by an unlock. Taking a free lock is one atomic exchange and
// releasing it one store, which is what a pool held only for a push or a pop
// can afford; a waiter polls and then yields, so it suits short holds only.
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
        const void* nobody = nullptr;
        if (!owner_.compare_exchange_strong(nobody, self, std::memory_order_acquire,
                                            std::memory_order_relaxed)) {
            WaitAndTake(self);
        }
        depth_ = 1;
    }

    void unlock() {
        if (--depth_ == 0) {
            owner_.store(nullptr, std::memory_order_release);
        }
    }

private:
    // A thread is known by the address of its own copy of a thread-local
    // mark: unique among running threads, and read without a library call.
    static const void* Self() {
        static thread_local const char mark = 0;
        return &mark;
    }
    void WaitAndTake(const void* self);

    std::atomic<const void*> owner_{nullptr};
    // Written only by the holder.
    int depth_ = 0;
};

}  // namespace Norvale::Core::Runtime::Pool
