#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/pool/memory_pool.h"

namespace {

using Norvale::Core::Runtime::Pool::IPoolable;
using Norvale::Core::Runtime::Pool::MemoryPool;

// About the size of a pooled process.
struct Payload : IPoolable {
    std::array<float, 16> values{};
    void Reset() override { values.fill(0.0f); }
};

// One pool for every thread of a run, as a game would share it.
MemoryPool<Payload>& SharedPool() {
    static MemoryPool<Payload> pool(64);
    return pool;
}

// The caller hands the pool a copy and drops its own pointer afterwards, as
// code that keeps the object in a member until it is freed does.
void BM_PoolGetFree(benchmark::State& state) {
    MemoryPool<Payload>& pool = SharedPool();
    for (auto _ : state) {
        const std::shared_ptr<Payload> item = pool.Get();
        benchmark::DoNotOptimize(item.get());
        pool.Free(item);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolGetFree)->Threads(1)->Threads(4)->UseRealTime();

// Peer: what a user would write instead, the same handles kept in a free
// list behind a std::mutex, shared by every thread of a run like the pool.
class MutexFreeList {
public:
    explicit MutexFreeList(int count) {
        for (int i = 0; i < count; ++i) {
            items_.push_back(std::make_shared<Payload>());
        }
    }

    std::shared_ptr<Payload> Get() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) {
            return std::make_shared<Payload>();
        }
        std::shared_ptr<Payload> item = std::move(items_.back());
        items_.pop_back();
        return item;
    }

    void Free(std::shared_ptr<Payload> item) {
        std::lock_guard lock(mutex_);
        item->Reset();
        items_.push_back(std::move(item));
    }

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<Payload>> items_;
};

MutexFreeList& SharedFreeList() {
    static MutexFreeList list(64);
    return list;
}

void BM_MutexFreeList(benchmark::State& state) {
    MutexFreeList& list = SharedFreeList();
    for (auto _ : state) {
        const std::shared_ptr<Payload> item = list.Get();
        benchmark::DoNotOptimize(item.get());
        list.Free(item);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MutexFreeList)->Threads(1)->Threads(4)->UseRealTime();

// Not a pool: the floor of any lock taken once by Get and once by Free, two
// uncontended locked instructions, each the compare-and-swap that takes a
// free lock. Releasing a lock is a plain store on x86 and costs next to
// nothing beside them.
void BM_TwoLockedOps(benchmark::State& state) {
    std::atomic<int> word{0};
    for (auto _ : state) {
        int expected = 0;
        word.compare_exchange_strong(expected, 1, std::memory_order_acquire);
        word.store(0, std::memory_order_release);
        expected = 0;
        word.compare_exchange_strong(expected, 1, std::memory_order_acquire);
        word.store(0, std::memory_order_release);
        benchmark::DoNotOptimize(word);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwoLockedOps)->Threads(1)->UseRealTime();

// Not a pool: only the caller's copy of a handed-out pointer and its drop,
// the two atomic count changes BM_PoolGetFree pays whatever the pool does.
void BM_SharedPointerCopyDrop(benchmark::State& state) {
    const std::shared_ptr<Payload> held = std::make_shared<Payload>();
    for (auto _ : state) {
        std::shared_ptr<Payload> copy = held;
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SharedPointerCopyDrop)->Threads(1)->UseRealTime();

// Peer: allocating the same shared object anew each time.
void BM_MakeSharedDrop(benchmark::State& state) {
    for (auto _ : state) {
        std::shared_ptr<Payload> item = std::make_shared<Payload>();
        benchmark::DoNotOptimize(item.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MakeSharedDrop)->Threads(1)->Threads(4)->UseRealTime();

// Peer: a bare new and delete, with no shared ownership.
void BM_NewDelete(benchmark::State& state) {
    for (auto _ : state) {
        Payload* item = new Payload();
        benchmark::DoNotOptimize(item);
        delete item;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewDelete)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace

// The pool is meant for programs with threads, and once a program has started
// one, shared-pointer counts and locks pay for atomic instructions that a
// program without threads is spared. One thread is started and joined first
// so that every case, whichever runs first, measures that state.
int main(int argc, char** argv) {
    std::thread([] {}).join();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
