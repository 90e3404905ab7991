#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"

// Grows its object from nothing to its own scale each time it is switched
// on, overshooting by `overshoot` of its size on the way (0 for a plain
// spread): the guard's alert marker pops, a stain spreads.
class PopIn : public engine::Behaviour {
public:
    static void Register();

    float seconds = 0.25f;
    float overshoot = 0.3f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 rest_;
    bool restKnown_ = false;
    float elapsed_ = 0.0f;
};
