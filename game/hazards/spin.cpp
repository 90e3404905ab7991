/*
 * Turns an object a little every frame, scaled by frame time so the rate does not depend on the
 * frame rate.
 */
#include "game/hazards/spin.h"

#include "engine/math/quaternion.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

void Spin::Register() {
    engine::RegisterComponent<Spin>("Spin", [](auto& type) {
        type.Field("degreesPerSecond", &Spin::degreesPerSecond, 720.0f);
    });
}

void Spin::Update() {
    engine::Transform& turned = *transform();
    // The step is multiplied on the right to turn about the object's own axis; at 720 degrees per
    // second a 0.02 s frame adds 14.4 degrees.
    turned.SetLocalRotation(
        turned.localRotation() *
        engine::Quaternion::Euler({0.0f, degreesPerSecond * engine::Time::deltaTime(), 0.0f}));
}
