/*
 * Keeps deactivated copies of one template so that spawning can reuse an object instead of cloning
 * it. Init comes first: it checks the template, fixes the pool's key, may swap the template for an
 * inactive scene copy, then preloads by passing fresh clones through FastDestroy. From then on
 * objects circulate between FastInstantiate, which pops the newest live entry or falls back to
 * MakeClone, and FastDestroy, which pushes them back. The cache holds handles, so an entry whose
 * object was destroyed elsewhere stays in the list until it is popped.
 */
#include "core/pool/fast_pool.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/pool/i_fast_pool_item.h"
#include "engine/platform/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/object.h"
#include "engine/scene/record_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Norvale::Core::Runtime::Pool {
namespace {

// Scripts are reached through these names at run time, so a rename here compiles but silently
// misses scripts that still use the old method names.
constexpr const char* kInstantiateMessage = "OnFastInstantiate";
constexpr const char* kDestroyMessage = "OnFastDestroy";

// An object marked for destruction can still have a non-null pointer; a null test alone would let
// a dying object be cached or handed out.
bool IsGone(const engine::SceneObject* object) {
    return object == nullptr || object->IsBeingDestroyed();
}

}  // namespace

// Init reads the settings, so the initialiser list sets them first. NotificationType is still None
// here: copies preloaded by a constructor hear no OnFastDestroy, and a caller that wants
// notifications sets the type afterwards. A failed Init shows only in the log and in IsValid.
FastPool::FastPool(engine::SceneObject* prefab, engine::Transform* rootTransform, bool warmOnLoad,
                   int preloadCount, int capacity)
    : Capacity(capacity), PreloadCount(preloadCount), WarmOnLoad(warmOnLoad), sourcePrefab(prefab) {
    Init(rootTransform);
}

FastPool::FastPool(int id, engine::SceneObject* prefab, engine::Transform* rootTransform,
                   bool warmOnLoad, int preloadCount, int capacity)
    : Capacity(capacity),
      PreloadCount(preloadCount),
      WarmOnLoad(warmOnLoad),
      sourcePrefab(prefab),
      useCustomID(true),
      customID(id) {
    Init(rootTransform);
}

void FastPool::Register() {
    // PreloadCount's range counts copies while PreloadWithin counts objects: 10000 copies of a
    // three-object template fit the range but are cut to 20000 / 3 = 6666. Negative counts are
    // admitted and preload nothing.
    engine::RegisterRecord<FastPool>("FastPool", [](auto& record) {
        record.Field("sourcePrefab", &FastPool::sourcePrefab)
            .Tooltip("Prefab that would be used as source")
            .Field("Capacity", &FastPool::Capacity, 0)
            .Tooltip("Cache size (maximum amount of the cached items).\n[0 - unlimited]")
            .Field("PreloadCount", &FastPool::PreloadCount, 0)
            // Every preloaded copy is made while the scene loads.
            .Range(-2147483648.0, 10000.0)
            .Tooltip("How much items must be cached at the start")
            .Field("NotificationType", &FastPool::NotificationType, PoolItemNotificationType::None)
            .Tooltip(
                "How to call events OnFastInstantiate and OnFastDestroy. Note, that if use choose "
                "notification via Interface, you must implement IFastPoolItem in any script on "
                "your sourcePrefab")
            .Field("WarmOnLoad", &FastPool::WarmOnLoad, true)
            .Tooltip(
                "Load source prefab in the memory while scene is loading. A bit slower scene "
                "loading, but faster instantiating of new objects in pool")
            .Field("ParentOnCache", &FastPool::ParentOnCache, false)
            .Tooltip(
                "Parent cached objects to FastPoolManager game object.\n[WARNING] Turning this "
                "option on will make objects cached a bit slower.")
            .Field("useCustomID", &FastPool::useCustomID, false)
            .Tooltip(
                "Use custom pool ID. By default it equals to the InstanceID of the source "
                "prefab.\n[WARNING] Be careful with this option.")
            .Field("customID", &FastPool::customID, -1);
    });
}

const engine::Component* FastPool::ManagerIn(const engine::SceneObject& source) {
    for (const engine::Component* component :
         source.GetComponentsInChildren<engine::Component>(true)) {
        if (component->componentType().onePerScene()) {
            return component;
        }
    }
    return nullptr;
}

// Dereferences the template, so Init calls it only after checking that there is one.
int FastPool::PreloadWithin(int mostObjects) const {
    if (PreloadCount <= 0) {
        return 0;
    }
    const int perCopy =
        static_cast<int>(sourcePrefab->GetComponentsInChildren<engine::Transform>(true).size());
    // Integer division rounds down, so the total stays within the limit: with 20000 objects
    // allowed and 30 per copy, 666 copies fit, so a PreloadCount of 1000 becomes 666 and one of
    // 600 is kept. The max rules out a division by zero.
    const int fit = mostObjects / std::max(perCopy, 1);
    if (PreloadCount <= fit) {
        return PreloadCount;
    }
    engine::Log::Error("The pool of " + Name() + " preloads " + std::to_string(fit) +
                       " copies, not " + std::to_string(PreloadCount) + ": each holds " +
                       std::to_string(perCopy) + " objects, and a pool preloads at most " +
                       std::to_string(mostObjects));
    return fit;
}

std::string FastPool::Name() const {
    return sourcePrefab ? sourcePrefab->name() : std::string();
}

bool FastPool::Init(engine::Transform* rootTransform) {
    if (!sourcePrefab || sourcePrefab->IsBeingDestroyed()) {
        engine::Log::Error("Creating pool with null prefab!");
        isValid_ = false;
        return false;
    }
    // Must come before the first MakeClone, which with a warm start is the scene copy below.
    if (const engine::Component* manager = ManagerIn(*sourcePrefab)) {
        engine::Log::Error("The pool of " + Name() + " cannot be made: its template holds a " +
                           manager->componentType().name() +
                           ", which a scene holds only once, on '" + manager->name() + "'");
        isValid_ = false;
        return false;
    }
    const int preload = PreloadWithin(kMostPreloadedObjects);
    cached_internal = 0;
    cache_.clear();
    cache_.reserve(static_cast<std::size_t>(preload));
    parentTransform_ = rootTransform;
    // Taken before the warm start replaces sourcePrefab: the key has to be the identifier of the
    // template callers hold, not that of the scene copy, or a lookup by template would miss this
    // pool.
    id_ = useCustomID ? customID : sourcePrefab->GetInstanceID();

    if (WarmOnLoad) {
        // Built from the original name, so "Bullet" gives "Bullet_SceneSource". After the swap
        // MakeClone copies the scene object, and because that is deactivated, later copies start
        // inactive too.
        std::string sceneSourceName = sourcePrefab->name() + "_SceneSource";
        engine::SceneObject* sceneSource =
            MakeClone(engine::Vector3(), engine::Quaternion::Identity(), rootTransform);
        sourcePrefab = sceneSource;
        sceneSource->SetName(std::move(sceneSourceName));
        sceneSource->SetActive(false);
    }

    // Preloading uses the normal return path, so Capacity and notifications apply. With a Capacity
    // of 3 and a preload of 5, the last two copies are destroyed instead of cached; if
    // NotificationType is set, a cached copy hears OnFastDestroy before it was ever handed out.
    for (int i = 0; i < preload; ++i) {
        FastDestroy(MakeClone(engine::Vector3(), engine::Quaternion::Identity(), nullptr));
    }
    isValid_ = true;
    return true;
}

engine::SceneObject* FastPool::FastInstantiate(engine::Transform* parent) {
    return FastInstantiate(engine::Vector3(), engine::Quaternion::Identity(), parent);
}

engine::SceneObject* FastPool::FastInstantiate(engine::Vector3 position,
                                               engine::Quaternion rotation,
                                               engine::Transform* parent) {
    // Entries whose object is gone are dropped until a live one turns up; if none does, control
    // falls through to cloning.
    while (!cache_.empty()) {
        engine::SceneObject* object = cache_.back().Get();
        cache_.pop_back();
        --cached_internal;
        if (IsGone(object)) {
            engine::Log::Warning("The pool with the " + Name() +
                                 " prefab contains null entry. Don't destroy cached items "
                                 "manually!");
            continue;
        }
        engine::Transform* transform = object->transform();
        // The pose is written as local values and SetParent with false keeps local values, so it
        // ends up relative to the new parent. Activation comes last, so scripts start with the
        // object already in place.
        transform->SetLocalPositionAndRotation(position, rotation);
        if (parent != nullptr) {
            transform->SetParent(parent, false);
        }
        object->SetActive(true);
        NotifyInstantiate(*object);
        return object;
    }
    // A new copy hears the engine's own wake and first-frame callbacks
    // instead of OnFastInstantiate.
    engine::SceneObject* copy = MakeClone(position, rotation, parent);
    // Copies of the inactive scene source have to be switched on here; without a warm start the
    // copy keeps the template's own active state.
    if (copy != nullptr && WarmOnLoad) {
        copy->SetActive(true);
    }
    return copy;
}

void FastPool::FastDestroy(engine::SceneObject* sceneObject) {
    if (IsGone(sceneObject)) {
        engine::Log::Warning("Attempt to destroy a null object");
        return;
    }
    // Cached() is the length of the list, gone entries included. With a Capacity of 2 and two
    // entries, a third object is destroyed without hearing OnFastDestroy.
    if (Capacity > 0 && Cached() >= Capacity) {
        engine::Object::Destroy(sceneObject);
        return;
    }
    cache_.emplace_back(sceneObject);
    ++cached_internal;
    if (ParentOnCache) {
        sceneObject->transform()->SetParent(parentTransform_.Get(), false);
    }
    // Told before deactivation, so the object's scripts still run.
    NotifyDestroy(*sceneObject);
    sceneObject->SetActive(false);
}

void FastPool::ClearCache() {
    while (!cache_.empty()) {
        engine::Handle<engine::SceneObject> object = std::move(cache_.back());
        cache_.pop_back();
        engine::Object::Destroy(object);
    }
    cached_internal = 0;
}

engine::Routine FastPool::CoClearCache() {
    while (!cache_.empty()) {
        co_await waitEndFrame_;
        // Other code may empty the cache during the wait, through FastInstantiate or ClearCache,
        // and back() on an empty vector is undefined. Objects returned during the run are
        // destroyed too, since the loop ends only on an empty cache.
        if (cache_.empty()) {
            break;
        }
        engine::Handle<engine::SceneObject> object = std::move(cache_.back());
        cache_.pop_back();
        engine::Object::Destroy(object);
    }
    cached_internal = 0;
}

engine::SceneObject* FastPool::MakeClone(engine::Vector3 position, engine::Quaternion rotation,
                                         engine::Transform* parent) const {
    // The pose becomes local once a parent is set: position (1, 0, 0) under an unrotated, unscaled
    // parent at (5, 0, 0) puts the copy at (6, 0, 0) in the world.
    engine::SceneObject* copy = engine::Object::Instantiate(sourcePrefab.Get(), position, rotation);
    if (copy != nullptr && parent != nullptr) {
        copy->transform()->SetParent(parent, false);
    }
    return copy;
}

void FastPool::NotifyInstantiate(engine::SceneObject& object) const {
    // A broadcast also reaches scripts on child objects, while the interface case asks only the
    // components of the object itself.
    switch (NotificationType) {
        case PoolItemNotificationType::BroadcastMessage:
            object.BroadcastMessage(kInstantiateMessage);
            break;
        case PoolItemNotificationType::SendMessage:
            object.SendMessage(kInstantiateMessage);
            break;
        case PoolItemNotificationType::Interface:
            for (IFastPoolItem* item : object.GetComponents<IFastPoolItem>()) {
                item->OnFastInstantiate();
            }
            break;
        case PoolItemNotificationType::None:
            break;
    }
}

// A broadcast pool broadcasts the return too: scripts on child objects that
// heard OnFastInstantiate need its counterpart to clean up.
void FastPool::NotifyDestroy(engine::SceneObject& object) const {
    // The branches mirror NotifyInstantiate; a new notification type needs one in both, or scripts
    // would hear only half of the pair.
    switch (NotificationType) {
        case PoolItemNotificationType::BroadcastMessage:
            object.BroadcastMessage(kDestroyMessage);
            break;
        case PoolItemNotificationType::SendMessage:
            object.SendMessage(kDestroyMessage);
            break;
        case PoolItemNotificationType::Interface:
            for (IFastPoolItem* item : object.GetComponents<IFastPoolItem>()) {
                item->OnFastDestroy();
            }
            break;
        case PoolItemNotificationType::None:
            break;
    }
}

}  // namespace Norvale::Core::Runtime::Pool
