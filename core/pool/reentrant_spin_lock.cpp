#include "core/pool/reentrant_spin_lock.h"

#include <thread>

namespace Norvale::Core::Runtime::Pool {
namespace {

// Polls before giving up the time slice: a pool holds its lock for a push or
// a pop, so the holder is usually done within a few polls.
constexpr int kPollsBeforeYield = 64;

}  // namespace

void ReentrantSpinLock::WaitAndTake(const void* self) {
    for (;;) {
        int polls = 0;
        while (owner_.load(std::memory_order_relaxed) != nullptr) {
            if (++polls >= kPollsBeforeYield) {
                std::this_thread::yield();
                polls = 0;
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
