#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

// An assassin's reach: beside a trigger collider the assassin carries, it
// kills every guard whose body it touches, from any side. Unlike walking
// into the guard's own body, this plays no attack.
class AssasinTrigger : public engine::Behaviour {
public:
    static void Register();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
