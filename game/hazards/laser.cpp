/*
 * Puts a scrolling texture on the beams of a laser fence and hands whatever enters their volume to
 * KillHuman. Awake fills in missing textures before Update begins sliding them, while OnEditor
 * only places the beams' end points. Empty entries in the beam list are skipped throughout.
 */
#include "game/hazards/laser.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/math/vector2.h"
#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/hazards/human_killer.h"
#include "game/hazards/laser_texture.h"
#include "game/hazards/laser_trap.h"

void Laser::Register() {
    engine::RegisterComponent<Laser>("Laser", [](auto& type) {
        type.Field("laserTrap", &Laser::laserTrap)
            .Field("laser", &Laser::laser)
            .Field("speed", &Laser::speed, 0.0f)
            .Field("killSound", &Laser::killSound);
    });
}

void Laser::OnEditor(const std::vector<engine::Vector3>& start,
                     const std::vector<engine::Vector3>& end) {
    // With 3 beams, 2 starts and 4 ends this gives 2: beams 0 and 1 are laid, and the error
    // reports 3 beams but only 2 points.
    const std::size_t laid = std::min({laser.size(), start.size(), end.size()});
    if (laid < laser.size()) {
        engine::Log::Error("Laser '" + name() + "': " + std::to_string(laser.size()) +
                           " beams but only " + std::to_string(laid) + " start and end points");
    }
    for (std::size_t i = 0; i < laid; ++i) {
        if (laser[i]) {
            laser[i]->SetPositions({start[i], end[i]});
        }
    }
}

void Laser::Awake() {
    for (const engine::Handle<engine::LineRenderer>& beam : laser) {
        if (beam && !beam->material().mainTexture()) {
            beam->material().SetMainTexture(engine::World::Current().State<LaserTexture>().Get());
        }
    }
}

void Laser::Update() {
    const float offset = engine::Time::time() * speed;
    for (const engine::Handle<engine::LineRenderer>& beam : laser) {
        if (beam) {
            beam->material().SetTextureOffset(engine::Material::kMainTex, {offset, 0.0f});
        }
    }
}

void Laser::OnTriggerEnter(engine::Collider& other) {
    // KillHuman has to stay on the left of the && so that the fence kills even when no sound is
    // wired.
    if (KillHuman(other, DieType::Laser) && killSound) {
        killSound->Play();
    }
}
