// One frame of 10,000 members ticked by the tick manager against the same
// work done in 10,000 behaviours' own every-frame callbacks, plus the
// manager's pass over members that are not behaviours at all, and the frame
// of 10,000 behaviours that define no per-frame callback, which the frame
// loop never visits: what is left is the frame's fixed cost.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/tick/i_tickable.h"
#include "core/tick/tick_manager.h"
#include "core/tick/tickable_behaviour.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace {

using Norvale::Core::Runtime::TickManager::ITickable;
using Norvale::Core::Runtime::TickManager::TickableBehaviour;
using Norvale::Core::Runtime::TickManager::TickManager;

constexpr int kMembers = 10000;

// Unlike the plain members further down, these are never handed to the manager by this benchmark;
// they are only added as components.
class TickedMember : public TickableBehaviour {
public:
    void OnTickableUpdated(float dt) override { elapsed += dt; }
    float elapsed = 0.0f;
};

class UpdatingMember : public engine::Behaviour {
public:
    float elapsed = 0.0f;

protected:
    // Reads the frame time itself, where a ticked member receives it as an argument, so that read
    // is part of what this case measures.
    void Update() override { elapsed += engine::Time::deltaTime(); }
};

class IdleMember : public engine::Behaviour {};

// Implements the interface directly, with no scene object or component behind it. The empty enable
// and disable callbacks leave the update as its only real work.
class PlainMember : public ITickable {
public:
    int GetId() override { return 1; }
    void OnTickableEnabled() override {}
    void OnTickableDisabled() override {}
    void OnTickableUpdated(float dt) override { elapsed += dt; }
    // The index belongs to the caller: it is stored and handed back unchanged, and stays at -1
    // until the first call.
    void SetListIndex(int index) override { listIndex = index; }
    int GetListIndex() override { return listIndex; }
    float elapsed = 0.0f;
    int listIndex = -1;
};

// Takes no world, so the caller must have constructed one before calling; each member gets a scene
// object of its own.
template <class Member>
void AddMembers() {
    for (int i = 0; i < kMembers; ++i) {
        engine::SceneObject::Create("Member")->AddComponent<Member>();
    }
}

void StepFrames(engine::World& world, benchmark::State& state) {
    // An untimed frame first, so work done only once after the members are created does not weigh
    // on the measured frames.
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
    // An item is one member in one frame: 5 iterations over 10,000 members count as 50,000 items.
    state.SetItemsProcessed(state.iterations() * kMembers);
}

void BM_TickManagerOverBehaviours(benchmark::State& state) {
    engine::World world;
    // The manager is created before the members, so it is already in the scene when the first of
    // them is added.
    engine::SceneObject::Create("UpdateManager")->AddComponent<TickManager>();
    AddMembers<TickedMember>();
    StepFrames(world, state);
}
BENCHMARK(BM_TickManagerOverBehaviours)->Unit(benchmark::kMicrosecond);

void BM_OwnEveryFrameCallbacks(benchmark::State& state) {
    engine::World world;
    AddMembers<UpdatingMember>();
    StepFrames(world, state);
}
BENCHMARK(BM_OwnEveryFrameCallbacks)->Unit(benchmark::kMicrosecond);

void BM_FrameOverIdleBehaviours(benchmark::State& state) {
    engine::World world;
    AddMembers<IdleMember>();
    StepFrames(world, state);
}
BENCHMARK(BM_FrameOverIdleBehaviours)->Unit(benchmark::kMicrosecond);

void BM_TickManagerOverPlainMembers(benchmark::State& state) {
    engine::World world;
    TickManager* manager =
        engine::SceneObject::Create("UpdateManager")->AddComponent<TickManager>();
    // Sized in full up front because the manager is given the address of each element; growing the
    // vector later would move the elements and leave those pointers dangling.
    std::vector<PlainMember> members(kMembers);
    for (PlainMember& member : members) {
        manager->AddTickable(&member);
    }
    StepFrames(world, state);
}
BENCHMARK(BM_TickManagerOverPlainMembers)->Unit(benchmark::kMicrosecond);

}  // namespace
