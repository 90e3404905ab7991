#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

class Enemy;

// Sits beside a guard's cone collider and hands every character that walks
// into the cone, whatever its kind, to the guard's attack.
class EnemyTrigger : public engine::Behaviour {
public:
    static void Register();

    engine::Handle<Enemy> enemy;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
