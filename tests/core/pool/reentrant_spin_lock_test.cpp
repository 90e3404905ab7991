#include "core/pool/reentrant_spin_lock.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

using Norvale::Core::Runtime::Pool::ReentrantSpinLock;

// Each thread takes the lock twice and makes its change between the inner
// unlock and the outer one. Were the inner unlock to free the lock, the plain
// counter would race: ThreadSanitizer reports it and increments get lost.
TEST(ReentrantSpinLockTest, StaysHeldUntilTheOutermostUnlock) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 5000;
    ReentrantSpinLock lock;
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                const std::lock_guard outer(lock);
                {
                    const std::lock_guard inner(lock);
                    ++counter;
                }
                const int seen = counter;
                std::this_thread::yield();
                counter = seen + 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counter, kThreads * kRounds * 2);
}

}  // namespace
