#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/behaviour.h"

// Slides a panel of the screens up into its place each time it is switched
// on, from `distance` canvas units below, easing out as it arrives.
class SlideIn : public engine::Behaviour {
public:
    static void Register();

    float distance = 500.0f;
    float seconds = 0.35f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Vector2 rest_;
    bool restKnown_ = false;
    float elapsed_ = 0.0f;
};
