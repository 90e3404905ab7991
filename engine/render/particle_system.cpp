/*
 * Ties a particle simulation to a scene object. Play copies the public fields into the simulation,
 * Advance steps it with the object's position, and the collect methods turn its particles into
 * quads in one batch. The screenSpace flag picks which of the two collect methods draws the
 * system, the other returning at once. Play, Stop and Clear reach child systems through ForEach.
 */
#include "engine/render/particle_system.h"

#include "engine/render/detail/ribbon_builder.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// The defaults repeat the member initialisers in the header; change both together, or systems made
// in code and in scene files will differ.
const auto kParticleSystemFields = [](auto& type) {
    type.Field("burstCount", &ParticleSystem::burstCount, 20)
        .Range(0, ParticleSimulation::kMaxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime, 0.6f)
        .Range(0, 60)
        .Field("startSpeed", &ParticleSystem::startSpeed, 3.0f)
        .Field("startSize", &ParticleSystem::startSize, 0.15f)
        .Field("startColor", &ParticleSystem::startColor, Color::White())
        .Field("gravity", &ParticleSystem::gravity, 6.0f)
        .Field("duration", &ParticleSystem::duration, 1.0f)
        .Range(0, 3600)
        .Field("repeatInterval", &ParticleSystem::repeatInterval, 0.0f)
        .Range(0, 3600)
        .Field("looping", &ParticleSystem::looping, false)
        .Field("playOnAwake", &ParticleSystem::playOnAwake, false)
        .Field("screenSpace", &ParticleSystem::screenSpace, false);
};

}  // namespace

void ParticleSystem::Register() {
    RegisterComponent<ParticleSystem>("ParticleSystem", kParticleSystemFields);
}

// A template can be defined in this file because it is private and called only from here.
template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Awake() {
    RendererComponent::Awake();
    if (playOnAwake) {
        // Children are left out so that each system follows its own playOnAwake; otherwise a
        // parent would also start children that have it off.
        Play(false);
    }
}

// The simulation works on this copy, so a field changed while playing takes effect at the next
// Play.
void ParticleSystem::SyncSettings() {
    ParticleSimulation::Settings& s = simulation_.settings();
    s.burstCount = burstCount;
    s.startLifetime = startLifetime;
    s.startSpeed = startSpeed;
    s.startSize = startSize;
    s.startColor = startColor;
    s.gravity = gravity;
    s.duration = duration;
    s.repeatInterval = repeatInterval;
    s.looping = looping;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Settings go in before Play so the new run starts with the current fields. Each system
        // starts at its own position, not the caller's.
        system.SyncSettings();
        system.simulation_.Play(system.transform()->position());
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.simulation_.Stop(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.simulation_.Clear(); });
}

// Loops by itself instead of using ForEach, which is not const and could not stop at the first
// live system.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) {
        return simulation_.IsAlive();
    }
    for (const ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        if (system->simulation_.IsAlive()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::Advance(float deltaTime) {
    // The position is read again on each step, so a moving object passes on where it is now.
    simulation_.Step(deltaTime, transform()->position());
}

void ParticleSystem::Collect(RenderFrame& frame) const {
    if (screenSpace || simulation_.particles().empty()) {
        return;
    }
    GeometryBatch batch;
    ApplyMaterial(batch);
    const Color tint = sharedMaterial()->color();
    for (const ParticleSimulation::Particle& p : simulation_.particles()) {
        RibbonBuilder::AddBillboard(p.position, p.size, p.color * tint, frame.camera.position,
                                    batch);
    }
    frame.world.push_back(std::move(batch));
}

void ParticleSystem::CollectScreenSpace(std::vector<GeometryBatch>& overlay) const {
    if (!screenSpace || simulation_.particles().empty()) {
        return;
    }
    GeometryBatch batch;
    ApplyMaterial(batch);
    const Color tint = sharedMaterial()->color();
    // Depth is flattened to 0 and the eye put one unit in front of each particle: one at (300,
    // 200, 5) is drawn at (300, 200, 0), seen from (300, 200, -1). A single eye for all would tilt
    // the squares far from it.
    for (const ParticleSimulation::Particle& p : simulation_.particles()) {
        // Seen from straight in front, each particle is a square in the screen's plane.
        RibbonBuilder::AddBillboard({p.position.x, p.position.y, 0.0f}, p.size, p.color * tint,
                                    {p.position.x, p.position.y, -1.0f}, batch);
    }
    overlay.push_back(std::move(batch));
}

}  // namespace engine
