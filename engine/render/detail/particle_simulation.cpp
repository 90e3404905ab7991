/*
 * Emits bursts of particles, then moves, fades and removes them as they age. Play fires the first
 * burst and schedules the next. Step advances the particles in flight before it emits the bursts
 * that have fallen due, so new ones stay at the origin until the following step.
 */
#include "engine/render/detail/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void ParticleSimulation::Play(Vector3 origin) {
    playing_ = true;
    time_ = 0.0f;
    nextBurst_ = settings_.repeatInterval;
    Burst(origin);
}

void ParticleSimulation::Stop() {
    playing_ = false;
}

void ParticleSimulation::Clear() {
    particles_.clear();
}

void ParticleSimulation::Burst(Vector3 origin) {
    const int room = kMaxParticles - static_cast<int>(particles_.size());
    // With 4090 particles alive, a burst of 20 adds only 6.
    const int count = std::min(settings_.burstCount, room);
    for (int i = 0; i < count; ++i) {
        // Uniform over the upper hemisphere, so bursts splash up off the floor.
        const float yaw = random_.Range(0.0f, 2.0f * Mathf::kPI);
        const float up = random_.Range(0.1f, 1.0f);
        // Keeps the direction at unit length: an `up` of 0.6 leaves 0.8 for the horizontal part.
        const float flat = std::sqrt(1.0f - up * up);
        const Vector3 direction{std::sin(yaw) * flat, up, std::cos(yaw) * flat};
        Particle p;
        p.position = origin;
        p.velocity = direction * (settings_.startSpeed * random_.Range(0.5f, 1.0f));
        p.color = settings_.startColor;
        p.size = settings_.startSize * random_.Range(0.6f, 1.0f);
        p.lifetime = settings_.startLifetime * random_.Range(0.7f, 1.0f);
        particles_.push_back(p);
    }
}

void ParticleSimulation::Step(float deltaTime, Vector3 origin) {
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.velocity.y -= settings_.gravity * deltaTime;
        // Drag keeps 80% of the velocity over a 0.1 second step; the floor at zero stops steps
        // beyond half a second from reversing it.
        p.velocity *= std::max(0.0f, 1.0f - 2.0f * deltaTime);
        p.position += p.velocity * deltaTime;
        p.color.a = settings_.startColor.a * (1.0f - Mathf::Clamp01(p.age / p.lifetime));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) {
        return;
    }
    time_ += deltaTime;
    if (settings_.repeatInterval > 0.0f) {
        int bursts = 0;
        // Catches up on the intervals the step covered: at 0.1 seconds each, a first step of 0.25
        // bursts twice. Without looping, a burst due exactly at the duration is not fired.
        while (time_ >= nextBurst_ && (settings_.looping || nextBurst_ < settings_.duration)) {
            if (bursts == kMaxBurstsPerStep) {
                // The bursts this step could not take are dropped, not owed.
                nextBurst_ = time_ + settings_.repeatInterval;
                break;
            }
            Burst(origin);
            ++bursts;
            nextBurst_ += settings_.repeatInterval;
        }
    }
    // Tested after the bursts, so a step that crosses the end still emits those due before it.
    if (!settings_.looping && time_ >= settings_.duration) {
        playing_ = false;
    }
}

}  // namespace engine
