#include <benchmark/benchmark.h>

#include <array>
#include <memory>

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

void BM_PoolGetFree(benchmark::State& state) {
    MemoryPool<Payload>& pool = SharedPool();
    for (auto _ : state) {
        std::shared_ptr<Payload> item = pool.Get();
        benchmark::DoNotOptimize(item.get());
        pool.Free(std::move(item));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolGetFree)->Threads(1)->Threads(4)->UseRealTime();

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
