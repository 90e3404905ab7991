#include "core/pool/reentrant_spin_lock.h"

#include <thread>

namespace Norvale::Core::Runtime::Pool {
namespace {

// Waiters back off for a doubling number of pauses between looks at the lock,
// so that under contention the holder is not slowed by every waiter pulling
// the lock's cache line at once; past the longest wait they give up the time
// slice, since the holder may itself be waiting for a core.
constexpr int kFirstBackoff = 4;
constexpr int kLongestBackoff = 8192;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace

void ReentrantSpinLock::WaitAndTake(const void* self) {
    int backoff = kFirstBackoff;
    for (;;) {
        while (owner_.load(std::memory_order_relaxed) != nullptr) {
            for (int i = 0; i < backoff; ++i) {
                Pause();
            }
            if (backoff < kLongestBackoff) {
                backoff *= 2;
            } else {
                std::this_thread::yield();
            }
        }
        const void* nobody = nullptr;
        if (owner_.compare_exchange_weak(nobody, self, std::memory_order_acquire,
                                         std::memory_order_relaxed)) {
            return;
        }
    }
}

}  // namespace Norvale::Core::Runtime::Pool
