#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/assert.h"
#include "engine/platform/platform_context.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/detail/behaviour_run_list.h"
#include "engine/scene/frame_stage.h"
#include "engine/scene/handle.h"
#include "engine/scene/resource_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world_system.h"

namespace engine {

class Behaviour;
class Component;

// Everything of one running game: its scene objects, the active scene, the
// resources folder, the routines, the subsystems (and with them the pointer,
// the GUI and the screen size), the per-world state of the modules (the
// scene singletons, the pools, the event bus, the caches), the platform's
// run state (the shared random generator, the Java bridge) and the clock.
// Several worlds may exist; the static engine services (Time,
// Object::Destroy, Resources, SceneManager, Input, GUI, Screen, Physics,
// Random) act on the current one, and nothing of one world outlives it or
// leaks into another. The current world is per thread: a world is stepped on
// one thread at a time, and worlds on different threads run side by side.
class World {
public:
    static constexpr float kDefaultFixedStep = 1.0f / 60.0f;

    // Becomes the current world.
    World();
    // If it was current, the world that was current when it was made becomes
    // current again, if that one still exists.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The calling thread's current world.
    static World& Current();
    static World* TryCurrent();
    // Switches the calling thread's static services over to this world. Stepping a world,
    // loading its scene and destroying it make it current for the time they
    // take, so its own callbacks always see it.
    void MakeCurrent();
    bool isCurrent() const { return TryCurrent() == this; }

    // One frame: see FrameStage for the order. Step() advances game time by
    // the fixed step, Step(seconds) by what the caller says.
    void Step();
    void Step(float deltaTime);
    void StepFrames(int count);
    float fixedDeltaTime() const { return fixedStep_; }
    void SetFixedDeltaTime(float seconds);

    // Game time at this frame, seconds; the time of the last frame between frames.
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    // Frames started so far; 1 during the first frame.
    int frameCount() const { return static_cast<int>(frame_); }
    bool inFrame() const { return inFrame_; }

    // Scenes by name. Loading one destroys the objects of the active scene
    // (not persistent ones, not templates) and builds the new one; the new
    // objects wake together once it is built, in execution order. A load asked
    // for while the engine runs callbacks happens at the end of the frame.
    void AddScene(std::string name, std::function<void()> build);
    bool LoadScene(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }

    // Subsystems are installed by the program or fixture that makes the
    // world, in frame order: a system runs at each stage after those
    // installed before it. Install passes `arguments` on to the system's
    // constructor, after the World& when it takes one. System<T>() is the
    // installed one (a missing one is a programming error); FindSystem<T>()
    // is nullptr when T is not installed.
    template <class T, class... Arguments>
    T& Install(Arguments&&... arguments);
    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;
    // A module's own per-world state that runs at no frame stage (a cache, a
    // resource of the back end, a registration), made the first time the
    // module asks for it. T is a WorldSystem or any default-constructible
    // type. Systems that run at a stage are installed instead, so their order
    // stays the program's choice.
    template <class T>
    T& State();
    void SubscribeStage(FrameStage stage, WorldSystem& system);

    ResourceRegistry& resources() { return resources_; }
    RoutineScheduler& routines() { return routines_; }

    // Live root objects of the scenes (active and persistent), in creation order.
    std::vector<SceneObject*> RootObjects() const;
    // The first live, active scene object with this name, or nullptr.
    SceneObject* FindObject(std::string_view name) const;
    // Scene objects in memory, templates included, dead ones not yet freed too.
    std::size_t objectCount() const { return objects_.size(); }

    // The next instance identifier of this world's objects: identifiers are
    // unique per run, and a run numbers its objects the same whatever else
    // runs in the process.
    int NextInstanceId() { return ++lastInstanceId_; }

private:
    friend class Behaviour;
    friend class Component;
    friend class Object;
    friend class ObjectCopier;
    friend class SceneObject;
    friend class SpawnScope;
    friend class Transform;

    class CurrentFor;
    // Holds per-world state of a type that is not a system.
    template <class T>
    struct StateOf : WorldSystem {
        T value;
    };

    // Sets the calling thread's current world and its platform context.
    static void SetCurrent(World* world);

    SceneObject* CreateObject(std::string name, SceneMembership membership);
    void OnComponentAttached(Component& component);
    void OnParentChanged(SceneObject& object);
    void OnActiveChanged(SceneObject& object) { UpdateActivation(object); }
    void UpdateActivation(SceneObject& root);
    // Sets the object's active-in-hierarchy flag from its own flag and its
    // parent's; true when it changed.
    bool RecomputeActive(SceneObject& object);
    // Brings the object's components up to its flag, as it was when the
    // change was found.
    void ApplyActivation(SceneObject& object, bool active);
    void RefreshComponent(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void AddToRunLists(Behaviour& behaviour);
    void RemoveFromRunLists(Behaviour& behaviour);

    void DestroyObject(SceneObject& object, bool immediate);
    void DestroyComponent(Component& component, bool immediate);
    void TearDown(Component& component);
    bool Busy() const { return inFrame_ || callbackDepth_ > 0 || spawnDepth_ > 0; }
    void FreeDead();

    SceneObject* Instantiate(const SceneObject* original, Transform* parent,
                             const Vector3* position, const Quaternion* rotation);
    void DontDestroyOnLoad(SceneObject& object);
    std::vector<Component*> ActiveComponents() const;
    // The active components that `matches` says are of `type`, in creation
    // order: searched anew only once the world's objects have changed
    // (made, switched on or off, given or stripped of components,
    // destroyed), since a frame asks the same few questions many times.
    const std::vector<Component*>& ActiveComponentsOf(const std::type_info& type,
                                                      bool (*matches)(Component*));
    // Says the answers of ActiveComponentsOf may have changed.
    void ObjectsChanged() { ++objectsVersion_; }

    void OpenSpawnScope() { ++spawnDepth_; }
    void CloseSpawnScope();

    void RunStage(FrameStage stage);
    void RunStarts();
    void PerformLoad(const std::string& name);
    void TearDownAll();

    // Calls into game code. While any is on the stack, destroyed memory is
    // kept until the end of the frame.
    template <class Call>
    void Invoke(Call&& call) {
        ++callbackDepth_;
        call();
        --callbackDepth_;
    }

    static std::size_t NextSystemSlot();
    template <class T>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }

    std::vector<std::unique_ptr<SceneObject>> objects_;
    BehaviourRunList updateList_{kUpdateCallback};
    BehaviourRunList lateUpdateList_{kLateUpdateCallback};
    BehaviourRunList guiList_{kGuiCallback};
    std::vector<Handle<Behaviour>> startQueue_;
    std::vector<Component*> wakeQueue_;
    RoutineScheduler routines_;
    ResourceRegistry resources_;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
    std::array<std::vector<WorldSystem*>, kFrameStageCount> stages_;

    struct TypeSearch {
        std::uint64_t version = 0;
        std::vector<Component*> found;
    };
    std::unordered_map<const std::type_info*, TypeSearch> typeSearches_;
    // Raised by every change to what ActiveComponents would find; starts
    // above every search's version, so a first search always runs.
    std::uint64_t objectsVersion_ = 1;

    std::map<std::string, std::function<void()>, std::less<>> scenes_;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;

    PlatformContext platform_;
    World* madeWhileCurrent_ = nullptr;
    int lastInstanceId_ = 0;
    std::uint64_t frame_ = 0;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    float fixedStep_ = kDefaultFixedStep;
    bool inFrame_ = false;
    bool tearingDown_ = false;
    bool hasDead_ = false;
    int callbackDepth_ = 0;
    int spawnDepth_ = 0;
};

template <class T, class... Arguments>
T& World::Install(Arguments&&... arguments) {
    static_assert(std::is_base_of_v<WorldSystem, T>, "Systems derive from WorldSystem");
    ENGINE_ASSERT(FindSystem<T>() == nullptr, "A world system may be installed only once");
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, World&, Arguments...>) {
        made = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
    } else {
        made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    }
    T& system = *made;
    const std::size_t slot = SystemSlot<T>();
    if (slot >= systems_.size()) {
        systems_.resize(slot + 1);
    }
    systems_[slot] = std::move(made);
    systemOrder_.push_back(&system);
    return system;
}

template <class T>
T& World::System() {
    T* system = FindSystem<T>();
    ENGINE_ASSERT(system != nullptr,
                  TypeName(typeid(T)) +
                      " is not installed in this world: the program or test fixture that makes "
                      "the world installs it with World::Install or InstallStandardSystems");
    return *system;
}

template <class T>
T& World::State() {
    if constexpr (std::is_base_of_v<WorldSystem, T>) {
        T* state = FindSystem<T>();
        return state != nullptr ? *state : Install<T>();
    } else {
        return State<StateOf<T>>().value;
    }
}

template <class T>
T* World::FindSystem() const {
    const std::size_t slot = SystemSlot<T>();
    return slot < systems_.size() ? static_cast<T*>(systems_[slot].get()) : nullptr;
}

}  // namespace engine
