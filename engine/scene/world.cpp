/*
 * Runs a game's frames, scene loads and teardown, and tracks which world each thread is working
 * in. Step makes its world current, runs the stages, starts, updates and routines in a fixed
 * order, then frees dead objects and performs a load that was put off during the frame. LoadScene
 * works at once only when Busy() is false. Objects are owned by objects_ and stay in memory for a
 * while after being destroyed, so lookups here test destroyed_. Changes to the object set raise
 * objectsVersion_, which makes cached component searches run again.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_context.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/detail/lifecycle_order.h"
#include "engine/scene/spawn_scope.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Each thread runs worlds of its own: the current one is per thread, so two
// games stepped on two threads never see each other.
thread_local World* currentWorld = nullptr;

// Every world alive, so a world going away knows whether the one it hands
// back to still exists. Worlds come and go on any thread.
std::mutex liveWorldsMutex;
std::vector<World*> liveWorlds;

}  // namespace

// Makes a world current for as long as the scope lasts.
class World::CurrentFor {
public:
    // previous_ is read before the switch, so nested scopes unwind to the right world, or to none
    // if the thread had none.
    explicit CurrentFor(World& world) : previous_(currentWorld) { SetCurrent(&world); }
    ~CurrentFor() { SetCurrent(previous_); }
    CurrentFor(const CurrentFor&) = delete;
    CurrentFor& operator=(const CurrentFor&) = delete;

private:
    World* previous_;
};

// The world and its platform context change together; setting currentWorld alone would leave
// platform services acting for another world.
void World::SetCurrent(World* world) {
    currentWorld = world;
    PlatformContext::SetCurrent(world != nullptr ? &world->platform_ : nullptr);
}

// The initializer reads currentWorld before the body replaces it, which is how the world to hand
// back to is remembered.
World::World() : madeWhileCurrent_(currentWorld) {
    {
        const std::lock_guard lock(liveWorldsMutex);
        liveWorlds.push_back(this);
    }
    SetCurrent(this);
}

World::~World() {
    // Runs before the lock is taken: the mutex is not recursive, so a world made or destroyed
    // during teardown would otherwise block on it.
    TearDownAll();
    const std::lock_guard lock(liveWorldsMutex);
    std::erase(liveWorlds, this);
    if (currentWorld == this) {
        const bool handBack =
            std::find(liveWorlds.begin(), liveWorlds.end(), madeWhileCurrent_) != liveWorlds.end();
        SetCurrent(handBack ? madeWhileCurrent_ : nullptr);
    }
    // Passes the link on so no world keeps a pointer to this one. If A was current when B was
    // made, and B when C was made, destroying B makes C hand back to A.
    for (World* other : liveWorlds) {
        if (other->madeWhileCurrent_ == this) {
            other->madeWhileCurrent_ = madeWhileCurrent_;
        }
    }
}

void World::TearDownAll() {
    const CurrentFor current(*this);
    tearingDown_ = true;
    // Goes by index and rereads the size, so objects appended during teardown are reached too and
    // growth of the vector does no harm.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (!object.destroyed_ && !object.transform()->parent()) {
            DestroyObject(object, false);
        }
    }
    // Clears everything Busy() looks at before the dead objects are freed.
    inFrame_ = false;
    callbackDepth_ = 0;
    spawnDepth_ = 0;
    FreeDead();
    // Systems go after the objects, last installed first, so a system can still use those
    // installed before it. Slot order would not do: slots follow the first use of a type in the
    // whole program.
    for (auto system = systemOrder_.rbegin(); system != systemOrder_.rend(); ++system) {
        for (auto& owned : systems_) {
            if (owned.get() == *system) {
                owned.reset();
            }
        }
    }
}

World& World::Current() {
    ENGINE_ASSERT(currentWorld != nullptr, "No world exists: create an engine::World first");
    return *currentWorld;
}

World* World::TryCurrent() {
    return currentWorld;
}

void World::MakeCurrent() {
    SetCurrent(this);
}

void World::Step() {
    Step(fixedStep_);
}

void World::Step(float deltaTime) {
    // A nested frame would run the update lists and routines again while the outer frame is still
    // walking them.
    ENGINE_ASSERT(!inFrame_ && callbackDepth_ == 0,
                  "A frame cannot be stepped from inside a frame or an engine callback");
    const CurrentFor current(*this);
    // From here Busy() is true, so a scene load asked for by any stage or callback waits for the
    // end of the frame.
    inFrame_ = true;
    ++frame_;
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    routines_.BeginFrame(frame_, time_);

    RunStage(FrameStage::Input);
    RunStage(FrameStage::Physics);
    // Starts run after physics and before the updates of the same frame.
    RunStarts();
    updateList_.Walk([](Behaviour& behaviour) { behaviour.Update(); });
    RunStage(FrameStage::Tweens);
    routines_.ResumeTimed();
    lateUpdateList_.Walk([](Behaviour& behaviour) { behaviour.LateUpdate(); });
    RunStage(FrameStage::Render);
    RunStage(FrameStage::Gui);
    guiList_.Walk([](Behaviour& behaviour) { behaviour.OnGUI(); });
    RunStage(FrameStage::EndOfFrame);
    routines_.ResumeEndOfFrame();

    inFrame_ = false;
    FreeDead();
    if (pendingScene_) {
        // The request is taken out before the load runs, so one stored during the load is not
        // wiped and waits for the next frame.
        const std::string scene = *std::exchange(pendingScene_, std::nullopt);
        PerformLoad(scene);
    }
}

void World::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

void World::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives. The old step stays.
    if (!(seconds > 0.0f)) {
        Log::Error("The fixed step must be a positive number of seconds");
        return;
    }
    fixedStep_ = seconds;
}

void World::AddScene(std::string name, std::function<void()> build) {
    scenes_.insert_or_assign(std::move(name), std::move(build));
}

bool World::LoadScene(std::string_view name) {
    // Checked here because PerformLoad uses the result of find without testing it.
    if (!scenes_.contains(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded: no scene of that name was added");
        return false;
    }
    if (Busy()) {
        // Only the last request of a frame survives. The call still returns true, though
        // activeSceneName() keeps the old name until the load happens.
        pendingScene_ = std::string(name);
    } else {
        // The spawn scope in PerformLoad opens on the current world, so this one has to be current
        // first.
        const CurrentFor current(*this);
        PerformLoad(std::string(name));
    }
    return true;
}

void World::PerformLoad(const std::string& name) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (!object.destroyed_ && object.membership_ == SceneMembership::ActiveScene &&
            !object.transform()->parent()) {
            DestroyObject(object, false);
        }
    }
    FreeDead();
    // Set before building, so the build function already sees the new scene's name.
    activeScene_ = name;
    // A copy, so that the build function may replace its own entry through AddScene without
    // destroying the function that is running.
    const std::function<void()> build = scenes_.find(name)->second;
    // Closes when the function returns, after build(), and the new objects wake then.
    SpawnScope scope;
    build();
}

void World::SubscribeStage(FrameStage stage, WorldSystem& system) {
    stages_[static_cast<std::size_t>(stage)].push_back(&system);
}

std::size_t World::NextSystemSlot() {
    // Slots are handed out once per type, by whichever thread asks first.
    static std::atomic<std::size_t> next{0};
    // Slots are shared by all worlds, so systems_ can have gaps: a world holding only the type in
    // slot 3 has four entries, three of them null.
    return next++;
}

void World::RunStage(FrameStage stage) {
    const auto& systems = stages_[static_cast<std::size_t>(stage)];
    // An index survives growth of the list, and a system subscribed to this stage while it runs
    // still gets its turn in this pass.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        systems[i]->RunStage(stage);
    }
}

std::vector<SceneObject*> World::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_) {
        if (!object->destroyed_ && !object->isTemplate() && !object->transform()->parent()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

SceneObject* World::FindObject(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->destroyed_ && object->activeInHierarchy_ && object->name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

SceneObject* World::CreateObject(std::string name, SceneMembership membership) {
    objects_.push_back(
        std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), membership)));
    SceneObject& object = *objects_.back();
    // Templates begin inactive, which keeps them out of FindObject and the component searches.
    object.activeInHierarchy_ = membership != SceneMembership::Template;
    ObjectsChanged();
    return &object;
}

void World::DontDestroyOnLoad(SceneObject& object) {
    if (object.isTemplate() || object.destroyed_) {
        return;
    }
    if (object.transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root scene objects");
        return;
    }
    // Marks the children too, since each object carries its own membership: a child later detached
    // becomes a root, and PerformLoad would judge it by that.
    for (SceneObject* member : detail::Subtree(object)) {
        member->membership_ = SceneMembership::Persistent;
    }
}

const std::vector<Component*>& World::ActiveComponentsOf(const std::type_info& type,
                                                         bool (*matches)(Component*)) {
    TypeSearch& search = typeSearches_[&type];
    // A new search has version 0 and the world starts at 1, so the first call always searches. The
    // result is reused until ObjectsChanged raises the number. The returned list is refilled in
    // place, so a caller that changes objects and asks again while looping needs a copy.
    if (search.version != objectsVersion_) {
        search.found.clear();
        for (Component* component : ActiveComponents()) {
            if (matches(component)) {
                search.found.push_back(component);
            }
        }
        search.version = objectsVersion_;
    }
    return search.found;
}

std::vector<Component*> World::ActiveComponents() const {
    std::vector<Component*> found;
    for (const auto& object : objects_) {
        if (object->destroyed_ || !object->activeInHierarchy_) {
            continue;
        }
        for (const auto& component : object->components_) {
            if (!component->destroyed_) {
                found.push_back(component.get());
            }
        }
    }
    return found;
}

}  // namespace engine
