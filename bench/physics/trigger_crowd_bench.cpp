// A crowd of triggers that all overlap one another: one frame finds every
// pair, then the world is torn down. Time per pair should stay flat as the
// crowd grows; leaving once cost a walk of every pair for every collider.

#include <benchmark/benchmark.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine::bench {
namespace {

void BM_TriggerCrowd_FrameAndTeardown(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    for (auto _ : state) {
        World world;
        world.Install<PhysicsSystem>();
        for (int i = 0; i < crowd; ++i) {
            SceneObject* object = SceneObject::Create("Trigger");
            object->transform()->SetPosition({0.5f * i / crowd, 0, 0});
            object->AddComponent<BoxCollider>()->isTrigger = true;
        }
        world.Step();
    }
    const double pairs = 0.5 * crowd * (crowd - 1);
    state.counters["pairs"] = pairs;
    state.counters["per_pair"] = benchmark::Counter(
        pairs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TriggerCrowd_FrameAndTeardown)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace engine::bench
