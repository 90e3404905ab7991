#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

// The bullet holder, a data asset: a prefab whose root carries only this
// component (assets/data/pool.json), named by the game manager. It hands
// bullets out of the fast pool of its template and takes them back, so a
// shot creates no scene object once the first bullets exist.
class ObjectPool : public engine::Component {
public:
    static void Register();

    // The template the pool copies; never handed out itself.
    engine::Handle<engine::SceneObject> bullet;

    // A root bullet at world position `pos`, or null when there is no
    // template or no pool manager (the pool logs why).
    engine::SceneObject* InstantiateBullet(engine::Vector3 pos) const;
    void DestroyBullet(engine::SceneObject* go) const;
};
