/*
 * Restarts a scale animation on each enable and advances it by frame time until it ends at the
 * resting scale.
 */
#include "game/flow/pop_in.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

void PopIn::Register() {
    engine::RegisterComponent<PopIn>("PopIn", [](auto& type) {
        type.Field("seconds", &PopIn::seconds, 0.25f)
            .Range(0.01, 10.0)
            .Field("overshoot", &PopIn::overshoot, 0.3f)
            .Range(0.0, 2.0);
    });
}

void PopIn::OnEnable() {
    // The scale is read only once: a later enable may find the object still shrunken from an
    // interrupted run.
    if (!restKnown_) {
        rest_ = transform()->localScale();
        restKnown_ = true;
    }
    elapsed_ = 0.0f;
    transform()->SetLocalScale(engine::Vector3::Zero());
}

void PopIn::Update() {
    if (elapsed_ >= seconds) {
        return;
    }
    elapsed_ += engine::Time::deltaTime();
    const float progress = engine::Mathf::Clamp01(elapsed_ / seconds);
    // Rises past full size halfway and settles back onto it at the end.
    const float grow = std::sin(progress * engine::Mathf::kPI * 0.5f) *
                       (1.0f + overshoot * std::sin(progress * engine::Mathf::kPI));
    // With an overshoot of 0.3, progress 0.75 gives about 0.92 * 1.21 = 1.12 times the resting
    // scale.
    transform()->SetLocalScale(rest_ * grow);
}
