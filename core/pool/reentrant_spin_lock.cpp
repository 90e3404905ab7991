#include "core/pool/reentrant_spin_lock.h"

#include <thread>

#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <ctime>
#endif

namespace Norvale::Core::Runtime::Pool {
namespace {

// Polls before sleeping: a pool holds its lock for a push or a pop, so the
// holder is usually done within a few polls.
constexpr int kPollsBeforeSleep = 64;
// Bounds a sleep whose wake the unlock missed (see sleepers_).
constexpr long kLongestSleepNs = 200'000;

#if defined(__linux__)
// Sleeps while *word still reads `value`, for at most kLongestSleepNs.
void SleepWhile(std::atomic<int>& word, int value) {
    const timespec longest{0, kLongestSleepNs};
    syscall(SYS_futex, reinterpret_cast<int*>(&word), FUTEX_WAIT_PRIVATE, value, &longest, nullptr,
            0);
}

void WakeOneOn(std::atomic<int>& word) {
    syscall(SYS_futex, reinterpret_cast<int*>(&word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}
#else
// Without a futex a waiter gives up its time slice instead of sleeping.
void SleepWhile(std::atomic<int>&, int) {
    std::this_thread::yield();
}

void WakeOneOn(std::atomic<int>&) {}
#endif

}  // namespace

void ReentrantSpinLock::WaitAndTake() {
    for (;;) {
        for (int polls = 0; polls < kPollsBeforeSleep; ++polls) {
            if (held_.load(std::memory_order_relaxed) == 0) {
                int free = 0;
                if (held_.compare_exchange_weak(free, 1, std::memory_order_acquire,
                                                std::memory_order_relaxed)) {
                    return;
                }
            }
        }
        sleepers_.fetch_add(1, std::memory_order_relaxed);
        SleepWhile(held_, 1);
        sleepers_.fetch_sub(1, std::memory_order_relaxed);
        waking_.store(false, std::memory_order_relaxed);
    }
}

void ReentrantSpinLock::WakeOne() {
    // One wake at a time: the holder that keeps retaking the lock would
    // otherwise pay a system call on every unlock while anyone sleeps.
    if (!waking_.exchange(true, std::memory_order_relaxed)) {
        WakeOneOn(held_);
    }
}

}  // namespace Norvale::Core::Runtime::Pool
