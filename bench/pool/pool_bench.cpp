#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <thread>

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

// Not a pool: only the caller's copy of a handed-out pointer and its drop,
// the two atomic count changes BM_PoolGetFree pays whatever the pool does.
void BM_SharedPointerCopyDrop(benchmark::State& state) {
    const std::shared_ptr<Payload> held = std::make_shared<Payload>();
    for (auto _ : state) {
        const std::shared_ptr<Payload> copy = held;
        benchmark::DoNotOptimize(copy.get());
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
