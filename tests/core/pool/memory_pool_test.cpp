#include "core/pool/memory_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Norvale::Core::Runtime::Pool::IPoolable;
using Norvale::Core::Runtime::Pool::MemoryPool;

struct Counter : IPoolable {
    int value = 0;
    int resets = 0;
    void Reset() override {
        value = 0;
        ++resets;
    }
};

TEST(MemoryPoolTest, ServesPrefilledObjectsThenMakesNewOnes) {
    MemoryPool<Counter> pool(2);
    std::shared_ptr<Counter> first = pool.Get();
    std::shared_ptr<Counter> second = pool.Get();
    std::shared_ptr<Counter> third = pool.Get();
    ASSERT_TRUE(first && second && third);
    EXPECT_NE(first, second);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);

    // The object made on demand comes back from the pool once it is freed.
    pool.Free(third);
    EXPECT_EQ(pool.Get(), third);
}

TEST(MemoryPoolTest, KeepsEveryFreedObjectAndHandsThemOutNewestFirst) {
    for (int maxCount : {0, -3, 1}) {
        SCOPED_TRACE(maxCount);
        MemoryPool<Counter> pool(maxCount);
        std::vector<std::shared_ptr<Counter>> taken;
        for (int i = 0; i < 4; ++i) {
            taken.push_back(std::make_shared<Counter>());
        }
        for (const auto& item : taken) {
            pool.Free(item);
        }
        for (int i = 3; i >= 0; --i) {
            EXPECT_EQ(pool.Get(), taken[static_cast<std::size_t>(i)]);
        }
    }
}

TEST(MemoryPoolTest, ResetsAnObjectBeforeItCanBeHandedOutAgain) {
    MemoryPool<Counter> pool(1);
    std::shared_ptr<Counter> item = pool.Get();
    item->value = 42;
    pool.Free(item);
    std::shared_ptr<Counter> again = pool.Get();
    ASSERT_EQ(again, item);
    EXPECT_EQ(again->value, 0);
    EXPECT_EQ(again->resets, 1);
}

TEST(MemoryPoolTest, FreeingNullThrowsAndPoolsNothing) {
    MemoryPool<Counter> pool(0);
    EXPECT_THROW(pool.Free(nullptr), std::invalid_argument);
    std::shared_ptr<Counter> made = pool.Get();
    EXPECT_NE(made, nullptr);
}

struct Refusing : IPoolable {
    void Reset() override { throw std::runtime_error("cannot reset"); }
};

TEST(MemoryPoolTest, AThrowingResetKeepsTheObjectOutAndReleasesTheLock) {
    MemoryPool<Refusing> pool(0);
    std::shared_ptr<Refusing> item = pool.Get();
    EXPECT_THROW(pool.Free(item), std::runtime_error);

    // Another thread can still take the lock, and the refused object is not in the pool.
    std::shared_ptr<Refusing> fromOtherThread;
    std::thread([&] { fromOtherThread = pool.Get(); }).join();
    EXPECT_NE(fromOtherThread, item);
}

// Reset runs under the pool's lock; a Reset that uses the same pool must not deadlock.
struct Nested : IPoolable {
    std::function<void()> onReset;
    void Reset() override {
        if (onReset) {
            std::exchange(onReset, nullptr)();
        }
    }
};

TEST(MemoryPoolTest, ResetMayUseTheSamePoolOnItsOwnThread) {
    MemoryPool<Nested> pool(1);
    std::shared_ptr<Nested> spare = pool.Get();
    pool.Free(spare);
    std::shared_ptr<Nested> borrowed;
    std::shared_ptr<Nested> item = std::make_shared<Nested>();
    item->onReset = [&] { borrowed = pool.Get(); };
    pool.Free(item);
    EXPECT_EQ(borrowed, spare);
    EXPECT_EQ(pool.Get(), item);
}

// Each object records who holds it. The atomic exchange catches a second
// holder at once; the plain counter gives ThreadSanitizer a race to report if
// the pool ever let two threads reach the same object without ordering.
struct Claimed : IPoolable {
    std::atomic<int> holder{0};
    int uses = 0;
    void Reset() override {}
};

TEST(MemoryPoolTest, EightThreadsNeverHoldTheSameObjectAtOnce) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    MemoryPool<Claimed> pool(4);
    std::atomic<int> doubleHolds{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int id = 1; id <= kThreads; ++id) {
        threads.emplace_back([&, id] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            for (int round = 0; round < kRounds; ++round) {
                // Hold up to two objects at once so the stack grows and shrinks.
                std::shared_ptr<Claimed> a = pool.Get();
                std::shared_ptr<Claimed> b = pool.Get();
                for (Claimed* item : {a.get(), b.get()}) {
                    int expected = 0;
                    if (!item->holder.compare_exchange_strong(expected, id)) {
                        doubleHolds.fetch_add(1);
                    }
                    ++item->uses;
                }
                for (Claimed* item : {a.get(), b.get()}) {
                    int expected = id;
                    if (!item->holder.compare_exchange_strong(expected, 0)) {
                        doubleHolds.fetch_add(1);
                    }
                }
                pool.Free(std::move(a));
                pool.Free(std::move(b));
            }
        });
    }
    go.store(true);
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(doubleHolds.load(), 0);

    // Every use was of an object that went back to the pool: drain it and count.
    int totalUses = 0;
    std::vector<std::shared_ptr<Claimed>> drained;
    for (int i = 0; i < 2 * kThreads + 4; ++i) {
        drained.push_back(pool.Get());
        totalUses += drained.back()->uses;
    }
    EXPECT_EQ(totalUses, kThreads * kRounds * 2);
}

}  // namespace
