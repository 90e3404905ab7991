#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using engine::Behaviour;
using engine::Handle;
using engine::Object;
using engine::SceneObject;
using engine::World;

class EmptyUpdate : public Behaviour {
protected:
    void Update() override {}
};

// A part of the copied template: a couple of values and a reference into
// the tree, as the level pieces have.
class Part : public Behaviour {
public:
    float speed = 1.0f;
    int count = 0;
    Handle<SceneObject> next;

protected:
    void Update() override {}
};

const auto kPartFields = [](auto& type) {
    type.Field("speed", &Part::speed).Field("count", &Part::count).Field("next", &Part::next);
};

void RegisterBenchTypes() {
    engine::RegisterComponent<Part>("BenchPart", kPartFields);
}

// The peer: what the frame loop does at its core, with no engine around it:
// one call that cannot be inlined per object allocated one by one. The frame
// loop leaves classes without after-movement or GUI callbacks out of those
// passes, so an object that only updates costs the peer one call too.
struct PlainUpdatable {
    virtual ~PlainUpdatable() = default;
    virtual void Update() {}
};
struct PlainEmpty : PlainUpdatable {
    [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};

void SetPerBehaviour(benchmark::State& state, int behaviours) {
    state.counters["per_behaviour"] = benchmark::Counter(
        behaviours, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < count; ++i) {
        SceneObject::Create()->AddComponent<EmptyUpdate>();
    }
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
    SetPerBehaviour(state, count);
}
BENCHMARK(BM_FrameLoop)->Arg(10000);

void BM_PlainVirtualLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Each engine behaviour sits between its scene object and transform in
    // memory; the padding allocations keep the peer's objects as far apart.
    std::vector<std::unique_ptr<PlainUpdatable>> objects;
    std::vector<std::unique_ptr<char[]>> padding;
    for (int i = 0; i < count; ++i) {
        padding.push_back(std::make_unique<char[]>(sizeof(SceneObject)));
        objects.push_back(std::make_unique<PlainEmpty>());
        padding.push_back(std::make_unique<char[]>(sizeof(engine::Transform)));
    }
    for (auto _ : state) {
        for (const auto& object : objects) {
            PlainUpdatable* target = object.get();
            benchmark::DoNotOptimize(target);
            target->Update();
        }
    }
    SetPerBehaviour(state, count);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000);

// root -> a -> a1, root -> b -> b1: five objects, each with a part whose
// reference points at the next object of the tree.
SceneObject* MakeTemplate() {
    RegisterBenchTypes();
    SceneObject* root = SceneObject::CreateTemplate("root");
    SceneObject* a = SceneObject::CreateTemplate("a");
    SceneObject* a1 = SceneObject::CreateTemplate("a1");
    SceneObject* b = SceneObject::CreateTemplate("b");
    SceneObject* b1 = SceneObject::CreateTemplate("b1");
    a->transform()->SetParent(root->transform(), false);
    a1->transform()->SetParent(a->transform(), false);
    b->transform()->SetParent(root->transform(), false);
    b1->transform()->SetParent(b->transform(), false);
    SceneObject* order[] = {root, a, a1, b, b1};
    for (int i = 0; i < 5; ++i) {
        order[i]->AddComponent<Part>()->next = order[(i + 1) % 5];
    }
    return root;
}

void BM_InstantiateDestroyImmediate(benchmark::State& state) {
    World world;
    const SceneObject* prefab = MakeTemplate();
    for (auto _ : state) {
        SceneObject* copy = Object::Instantiate(prefab);
        Object::DestroyImmediate(copy);
    }
}
BENCHMARK(BM_InstantiateDestroyImmediate)->Unit(benchmark::kMicrosecond);

// Destroyed at the end of the frame, the way game code does it; includes one
// step of an otherwise empty world.
void BM_InstantiateDestroyAtEndOfFrame(benchmark::State& state) {
    World world;
    const SceneObject* prefab = MakeTemplate();
    for (auto _ : state) {
        Object::Destroy(Object::Instantiate(prefab));
        world.Step();
    }
}
BENCHMARK(BM_InstantiateDestroyAtEndOfFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
