#include "engine/scene/world.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/detail/object_copier.h"
#include "engine/scene/spawn_scope.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

World* currentWorld = nullptr;
// Every world alive, so a world going away knows whether the one it hands
// back to still exists.
std::vector<World*> liveWorlds;

// Makes a world current for as long as the scope lasts.
class CurrentFor {
public:
    explicit CurrentFor(World& world) : previous_(std::exchange(currentWorld, &world)) {}
    ~CurrentFor() { currentWorld = previous_; }
    CurrentFor(const CurrentFor&) = delete;
    CurrentFor& operator=(const CurrentFor&) = delete;

private:
    World* previous_;
};

Behaviour* AsBehaviour(Component& component) {
    return component.componentType().isBehaviour() ? static_cast<Behaviour*>(&component) : nullptr;
}

bool WakesBefore(const Component* a, const Component* b) {
    const int orderA = a->ExecutionOrder();
    const int orderB = b->ExecutionOrder();
    return orderA != orderB ? orderA < orderB : a->GetInstanceID() < b->GetInstanceID();
}

// The object and its descendants, parents before children.
std::vector<SceneObject*> Subtree(SceneObject& root) {
    std::vector<SceneObject*> objects{&root};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Transform& transform = *objects[i]->transform();
        for (int child = 0; child < transform.childCount(); ++child) {
            objects.push_back(transform.GetChild(child)->sceneObject());
        }
    }
    return objects;
}

}  // namespace

World::World() : madeWhileCurrent_(currentWorld) {
    liveWorlds.push_back(this);
    currentWorld = this;
}

World::~World() {
    TearDownAll();
    std::erase(liveWorlds, this);
    if (currentWorld == this) {
        const bool handBack =
            std::find(liveWorlds.begin(), liveWorlds.end(), madeWhileCurrent_) != liveWorlds.end();
        currentWorld = handBack ? madeWhileCurrent_ : nullptr;
    }
    for (World* other : liveWorlds) {
        if (other->madeWhileCurrent_ == this) {
            other->madeWhileCurrent_ = madeWhileCurrent_;
        }
    }
}

void World::TearDownAll() {
    const CurrentFor current(*this);
    tearingDown_ = true;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (!object.destroyed_ && !object.transform()->parent()) {
            DestroyObject(object, false);
        }
    }
    inFrame_ = false;
    callbackDepth_ = 0;
    spawnDepth_ = 0;
    FreeDead();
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
    currentWorld = this;
}

void World::Step() {
    Step(fixedStep_);
}

void World::Step(float deltaTime) {
    ENGINE_ASSERT(!inFrame_ && callbackDepth_ == 0,
                  "A frame cannot be stepped from inside a frame or an engine callback");
    const CurrentFor current(*this);
    inFrame_ = true;
    ++frame_;
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    routines_.BeginFrame(frame_, time_);

    RunStage(FrameStage::Input);
    RunStage(FrameStage::Physics);
    RunStarts();
    runList_.Walk(kUpdateCallback, [](Behaviour& behaviour) { behaviour.Update(); });
    RunStage(FrameStage::Tweens);
    routines_.ResumeTimed();
    runList_.Walk(kLateUpdateCallback, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
    RunStage(FrameStage::Render);
    RunStage(FrameStage::Gui);
    runList_.Walk(kGuiCallback, [](Behaviour& behaviour) { behaviour.OnGUI(); });
    RunStage(FrameStage::EndOfFrame);
    routines_.ResumeEndOfFrame();

    inFrame_ = false;
    FreeDead();
    if (pendingScene_) {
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
    if (!scenes_.contains(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded: no scene of that name was added");
        return false;
    }
    if (Busy()) {
        pendingScene_ = std::string(name);
    } else {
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
    activeScene_ = name;
    const std::function<void()> build = scenes_.find(name)->second;
    SpawnScope scope;
    build();
}

void World::SubscribeStage(FrameStage stage, WorldSystem& system) {
    stages_[static_cast<std::size_t>(stage)].push_back(&system);
}

std::size_t World::NextSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

void World::RunStage(FrameStage stage) {
    const auto& systems = stages_[static_cast<std::size_t>(stage)];
    for (std::size_t i = 0; i < systems.size(); ++i) {
        systems[i]->RunStage(stage);
    }
}

void World::RunStarts() {
    std::vector<Handle<Behaviour>> queue = std::move(startQueue_);
    startQueue_.clear();
    std::erase_if(queue, [](const Handle<Behaviour>& behaviour) { return !behaviour; });
    std::stable_sort(queue.begin(), queue.end(),
                     [](const Handle<Behaviour>& a, const Handle<Behaviour>& b) {
                         return WakesBefore(a.Get(), b.Get());
                     });
    for (const Handle<Behaviour>& handle : queue) {
        Behaviour* behaviour = handle.Get();
        if (!behaviour) {
            continue;
        }
        behaviour->inStartQueue_ = false;
        if (!behaviour->enableCalled_ || behaviour->started_) {
            continue;
        }
        behaviour->started_ = true;
        behaviour->Start();
        if (behaviour->enableCalled_) {
            runList_.Add(*behaviour);
        }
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
    object.activeInHierarchy_ = membership != SceneMembership::Template;
    return &object;
}

void World::OnComponentAttached(Component& component) {
    if (spawnDepth_ > 0) {
        component.wakeDeferred_ = true;
        wakeQueue_.push_back(&component);
    } else {
        RefreshComponent(component);
    }
}

void World::CloseSpawnScope() {
    if (--spawnDepth_ > 0) {
        return;
    }
    std::vector<Component*> queue = std::move(wakeQueue_);
    wakeQueue_.clear();
    std::stable_sort(queue.begin(), queue.end(), WakesBefore);
    for (Component* component : queue) {
        component->wakeDeferred_ = false;
        RefreshComponent(*component);
    }
    if (!Busy()) {
        FreeDead();
    }
}

void World::OnParentChanged(SceneObject& object) {
    if (Transform* parent = object.transform()->parent()) {
        const SceneMembership membership = parent->sceneObject()->membership_;
        for (SceneObject* member : Subtree(object)) {
            member->membership_ = membership;
        }
    }
    UpdateActivation(object);
}

void World::UpdateActivation(SceneObject& root) {
    // A lone object (a pooled bullet, an effect) needs none of the bookkeeping
    // of a tree, and is switched often enough for its cost to show.
    if (root.transform()->childCount() == 0) {
        if (RecomputeActive(root)) {
            ApplyActivation(root, root.activeInHierarchy_);
        }
        return;
    }
    struct Change {
        Handle<SceneObject> object;
        bool active;
    };
    // Every object of the tree is looked at: a freshly copied tree may hold
    // stale flags below an unchanged parent.
    std::vector<Change> changes;
    std::vector<SceneObject*> pending{&root};
    while (!pending.empty()) {
        SceneObject& object = *pending.back();
        pending.pop_back();
        if (RecomputeActive(object)) {
            changes.push_back({&object, object.activeInHierarchy_});
        }
        const Transform& transform = *object.transform();
        for (int child = transform.childCount() - 1; child >= 0; --child) {
            pending.push_back(transform.GetChild(child)->sceneObject());
        }
    }
    // Parents are told before their children. Callbacks may change the
    // hierarchy again, so each component is brought up to date with what it
    // finds when its turn comes.
    for (const Change& change : changes) {
        SceneObject* object = change.object.Get();
        if (object && !object->destroyed_) {
            ApplyActivation(*object, change.active);
        }
    }
}

bool World::RecomputeActive(SceneObject& object) {
    const Transform* parent = object.transform()->parent();
    const bool parentActive = parent ? parent->sceneObject()->activeInHierarchy_
                                     : object.membership_ != SceneMembership::Template;
    const bool active = object.activeSelf_ && parentActive && !object.destroyed_ &&
                        object.membership_ != SceneMembership::Template;
    if (active == object.activeInHierarchy_) {
        return false;
    }
    object.activeInHierarchy_ = active;
    return true;
}

void World::ApplyActivation(SceneObject& object, bool active) {
    // A transform has no lifecycle callbacks of its own, so switching it is
    // skipped: a third of the work for a lone pooled object.
    static_assert(std::is_same_v<decltype(&Transform::Awake), void (Component::*)()> &&
                      std::is_same_v<decltype(&Transform::OnEnable), void (Component::*)()> &&
                      std::is_same_v<decltype(&Transform::OnDisable), void (Component::*)()> &&
                      std::is_same_v<decltype(&Transform::OnDestroy), void (Component::*)()>,
                  "Transforms are skipped by activation; one with callbacks must not be");
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* component = object.components_[i].get();
        if (component != object.transform_) {
            RefreshComponent(*component);
        }
    }
    if (!active && !routines_.empty()) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            if (Behaviour* behaviour = AsBehaviour(*object.components_[i])) {
                routines_.StopAll(behaviour);
            }
        }
    }
}

void World::RefreshComponent(Component& component) {
    if (component.destroyed_ || component.wakeDeferred_) {
        return;
    }
    const SceneObject& object = *component.sceneObject_;
    if (object.activeInHierarchy_ && !component.awoken_) {
        component.awoken_ = true;
        Invoke([&component] { component.Awake(); });
    }
    const bool shouldBeEnabled =
        !component.destroyed_ && component.enabled_ && object.activeInHierarchy_;
    if (shouldBeEnabled && !component.enableCalled_) {
        Enable(component);
    } else if (!shouldBeEnabled && component.enableCalled_) {
        Disable(component);
    }
}

void World::Enable(Component& component) {
    component.enableCalled_ = true;
    if (Behaviour* behaviour = AsBehaviour(component)) {
        if (behaviour->started_) {
            runList_.Add(*behaviour);
        } else if (!behaviour->inStartQueue_) {
            behaviour->inStartQueue_ = true;
            startQueue_.emplace_back(behaviour);
        }
    }
    if (component.componentType().overridesOnEnable()) {
        Invoke([&component] { component.OnEnable(); });
    }
}

void World::Disable(Component& component) {
    component.enableCalled_ = false;
    if (Behaviour* behaviour = AsBehaviour(component)) {
        runList_.Remove(*behaviour);
    }
    if (component.componentType().overridesOnDisable()) {
        Invoke([&component] { component.OnDisable(); });
    }
}

void World::DestroyObject(SceneObject& object, bool immediate) {
    if (object.isTemplate() && !tearingDown_) {
        Log::Error("Destroying assets is not permitted to avoid data loss");
        return;
    }
    if (!object.destroyed_) {
        const std::vector<SceneObject*> subtree = Subtree(object);
        for (SceneObject* member : subtree) {
            member->destroyed_ = true;
        }
        for (SceneObject* member : subtree) {
            for (std::size_t i = 0; i < member->components_.size(); ++i) {
                TearDown(*member->components_[i]);
            }
        }
        for (SceneObject* member : subtree) {
            for (const auto& component : member->components_) {
                component->MarkDead();
            }
            member->activeInHierarchy_ = false;
            member->MarkDead();
        }
        hasDead_ = true;
    }
    if (immediate) {
        object.transform()->Detach();
        if (!Busy()) {
            FreeDead();
        }
    }
}

void World::DestroyComponent(Component& component, bool immediate) {
    if (&component == component.sceneObject_->transform()) {
        Log::Error("Can't destroy the Transform of '" + component.name() +
                   "'; destroy the scene object instead");
        return;
    }
    if (component.sceneObject_->isTemplate() && !tearingDown_) {
        Log::Error("Destroying assets is not permitted to avoid data loss");
        return;
    }
    if (component.destroyed_) {
        return;
    }
    TearDown(component);
    component.MarkDead();
    component.sceneObject_->hasDeadComponents_ = true;
    hasDead_ = true;
    if (immediate && !Busy()) {
        FreeDead();
    }
}

void World::TearDown(Component& component) {
    if (component.destroyed_) {
        return;
    }
    component.destroyed_ = true;
    if (component.enableCalled_) {
        Disable(component);
    }
    if (Behaviour* behaviour = AsBehaviour(component)) {
        routines_.StopAll(behaviour);
    }
    if (component.awoken_) {
        Invoke([&component] { component.OnDestroy(); });
    }
}

void World::FreeDead() {
    if (!hasDead_) {
        return;
    }
    hasDead_ = false;
    for (const auto& object : objects_) {
        if (object->destroyed_) {
            Transform* parent = object->transform()->parent();
            if (parent && !parent->sceneObject()->destroyed_) {
                object->transform()->Detach();
            }
        } else if (object->hasDeadComponents_) {
            std::erase_if(object->components_,
                          [](const auto& component) { return component->destroyed_; });
            object->hasDeadComponents_ = false;
        }
    }
    // Freeing runs component destructors; anything they destroy waits for
    // the next pass.
    std::vector<std::unique_ptr<SceneObject>> dead;
    for (auto& object : objects_) {
        if (object->destroyed_) {
            dead.push_back(std::move(object));
        }
    }
    std::erase(objects_, nullptr);
    dead.clear();
}

SceneObject* World::Instantiate(const SceneObject* original, Transform* parent,
                                const Vector3* position, const Quaternion* rotation) {
    if (!original || original->destroyed_) {
        Log::Error("The object you want to instantiate is null");
        return nullptr;
    }
    if (parent && parent->sceneObject()->destroyed_) {
        Log::Error("Cannot instantiate '" + original->name() + "' under '" + parent->name() +
                   "': it is being destroyed");
        return nullptr;
    }
    SpawnScope scope;
    ObjectCopier copier(*this);
    const SceneMembership membership =
        parent ? parent->sceneObject()->membership_ : SceneMembership::ActiveScene;
    SceneObject* copy = copier.Copy(*original, membership);
    Transform& transform = *copy->transform();
    if (parent) {
        transform.SetParent(parent, false);
    } else {
        const Transform& source = *original->transform();
        transform.SetLocalPositionAndRotation(source.position(), source.rotation());
    }
    if (position && rotation) {
        transform.SetPositionAndRotation(*position, *rotation);
    }
    UpdateActivation(*copy);
    copier.RemapReferences();
    copy->SetName(copy->name() + "(Clone)");
    return copy;
}

void World::DontDestroyOnLoad(SceneObject& object) {
    if (object.isTemplate() || object.destroyed_) {
        return;
    }
    if (object.transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root scene objects");
        return;
    }
    for (SceneObject* member : Subtree(object)) {
        member->membership_ = SceneMembership::Persistent;
    }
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
