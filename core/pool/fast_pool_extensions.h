#pragma once

#include "core/pool/fast_pool.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Norvale::Core::Runtime::Pool {

// Shortcuts that find, or make, the pool of a template through the
// FastPoolManager and forward to it. A template-keyed lookup makes a missing
// pool with a warm start and five preloaded copies, so returning an object
// through its template also makes the pool and caches the object there. When
// the lookup finds no pool (it logs why) a shortcut hands out nothing and
// leaves the object to return as it is.
class FastPoolExtensions {
public:
    FastPoolExtensions() = delete;

    // An object from the template's pool, placed under `parentTransform`
    // when it is given.
    static engine::SceneObject* FastInstantiate(engine::SceneObject* sourcePrefab,
                                                engine::Transform* parentTransform);
    // An object from the template's pool at a pose.
    static engine::SceneObject* FastInstantiate(engine::SceneObject* sourcePrefab,
                                                engine::Vector3 position,
                                                engine::Quaternion rotation,
                                                engine::Transform* parentTransform);
    // An object from the pool registered under `poolID` (made of the
    // template when there is none).
    static engine::SceneObject* FastInstantiate(engine::SceneObject* sourcePrefab, int poolID,
                                                engine::Transform* parentTransform);
    // The same at a pose.
    static engine::SceneObject* FastInstantiate(engine::SceneObject* sourcePrefab, int poolID,
                                                engine::Vector3 position,
                                                engine::Quaternion rotation,
                                                engine::Transform* parentTransform);

    // Returns the object to the pool of its template.
    static void FastDestroy(engine::SceneObject* objectToDestroy,
                            engine::SceneObject* sourcePrefab);
    // Returns the object to the pool of the template carrying `sourcePrefab`.
    static void FastDestroy(engine::SceneObject* objectToDestroy, engine::Component* sourcePrefab);
    // Returns the object to `pool`; a null pool is an error and nothing
    // happens.
    static void FastDestroy(engine::SceneObject* objectToDestroy, FastPool* pool);
    // Returns the object to the pool registered under `poolID`.
    static void FastDestroy(engine::SceneObject* objectToDestroy, int poolID);
};

}  // namespace Norvale::Core::Runtime::Pool
