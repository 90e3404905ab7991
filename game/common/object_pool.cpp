#include "game/common/object_pool.h"

#include "core/pool/fast_pool.h"
#include "core/pool/fast_pool_manager.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_registration.h"

using Norvale::Core::Runtime::Pool::FastPool;
using Norvale::Core::Runtime::Pool::FastPoolManager;

void ObjectPool::Register() {
    engine::RegisterComponent<ObjectPool>(
        "ObjectPool", [](auto& type) { type.Field("bullet", &ObjectPool::bullet).Required(); });
}

engine::SceneObject* ObjectPool::InstantiateBullet(engine::Vector3 pos) const {
    FastPool* pool = FastPoolManager::GetPool(bullet.Get(), true);
    if (pool == nullptr) {
        return nullptr;
    }
    // The bullet's heading plays no part in its flight; the identity stands in
    // for a rotation the transform could not hold.
    return pool->FastInstantiate(pos, engine::Quaternion::Identity(), nullptr);
}

void ObjectPool::DestroyBullet(engine::SceneObject* go) const {
    if (FastPool* pool = FastPoolManager::GetPool(bullet.Get(), true)) {
        pool->FastDestroy(go);
    }
}
