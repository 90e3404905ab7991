/*
 * Turns a template, a pool ID or a pool pointer into a call on one FastPool. Apart from the
 * overload that is handed its pool, the functions ask FastPoolManager::GetPool first and forward
 * only when a pool comes back. Nothing is kept between calls, so the key given must lead to the
 * right pool: an object taken by ID 7 and returned by its template goes to another pool, unless
 * the template's instance identifier is 7 too.
 */
#include "core/pool/fast_pool_extensions.h"

#include "core/pool/fast_pool_manager.h"
#include "engine/platform/log.h"

namespace Norvale::Core::Runtime::Pool {

engine::SceneObject* FastPoolExtensions::FastInstantiate(engine::SceneObject* sourcePrefab,
                                                         engine::Transform* parentTransform) {
    // The false does not keep the lookup from making a pool, because GetPool ignores that flag.
    FastPool* pool = FastPoolManager::GetPool(sourcePrefab, false);
    return pool != nullptr ? pool->FastInstantiate(parentTransform) : nullptr;
}

engine::SceneObject* FastPoolExtensions::FastInstantiate(engine::SceneObject* sourcePrefab,
                                                         engine::Vector3 position,
                                                         engine::Quaternion rotation,
                                                         engine::Transform* parentTransform) {
    FastPool* pool = FastPoolManager::GetPool(sourcePrefab, false);
    return pool != nullptr ? pool->FastInstantiate(position, rotation, parentTransform) : nullptr;
}

engine::SceneObject* FastPoolExtensions::FastInstantiate(engine::SceneObject* sourcePrefab,
                                                         int poolID,
                                                         engine::Transform* parentTransform) {
    // The ID alone picks the pool. The template matters only when the ID has no pool yet, and the
    // pool then made preloads nothing.
    FastPool* pool = FastPoolManager::GetPool(poolID, sourcePrefab, false);
    return pool != nullptr ? pool->FastInstantiate(parentTransform) : nullptr;
}

engine::SceneObject* FastPoolExtensions::FastInstantiate(engine::SceneObject* sourcePrefab,
                                                         int poolID, engine::Vector3 position,
                                                         engine::Quaternion rotation,
                                                         engine::Transform* parentTransform) {
    FastPool* pool = FastPoolManager::GetPool(poolID, sourcePrefab, false);
    return pool != nullptr ? pool->FastInstantiate(position, rotation, parentTransform) : nullptr;
}

void FastPoolExtensions::FastDestroy(engine::SceneObject* objectToDestroy,
                                     engine::SceneObject* sourcePrefab) {
    if (FastPool* pool = FastPoolManager::GetPool(sourcePrefab, false)) {
        pool->FastDestroy(objectToDestroy);
    }
}

void FastPoolExtensions::FastDestroy(engine::SceneObject* objectToDestroy,
                                     engine::Component* sourcePrefab) {
    // Leads to the same pool as the component's scene object would, but a pool made on this path
    // preloads no copies instead of five.
    if (FastPool* pool = FastPoolManager::GetPool(sourcePrefab, false)) {
        pool->FastDestroy(objectToDestroy);
    }
}

void FastPoolExtensions::FastDestroy(engine::SceneObject* objectToDestroy, FastPool* pool) {
    if (pool == nullptr) {
        engine::Log::Error("Trying to return an object to a null pool");
        return;
    }
    pool->FastDestroy(objectToDestroy);
}

void FastPoolExtensions::FastDestroy(engine::SceneObject* objectToDestroy, int poolID) {
    // There is no template to build from here, so an unregistered ID makes CreatePool log an error
    // and return null, and the object stays untouched.
    if (FastPool* pool = FastPoolManager::GetPool(poolID, nullptr, false)) {
        pool->FastDestroy(objectToDestroy);
    }
}

}  // namespace Norvale::Core::Runtime::Pool
