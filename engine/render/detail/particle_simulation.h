#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/platform/random_generator.h"

namespace engine {

// Bursts of coloured quads flying out of a point, slowing and fading. Has its
// own random generator so effects never disturb the game's shared sequence.
class ParticleSimulation {
public:
    // Bounds on what one simulation holds and one step emits, whatever the
    // settings: an interval far below the frame time (or one the running time
    // can no longer advance by) would otherwise burst without end in a step.
    static constexpr int kMaxParticles = 4096;
    static constexpr int kMaxBurstsPerStep = 4;

    struct Settings {
        int burstCount = 20;
        float startLifetime = 0.6f;
        float startSpeed = 3.0f;
        float startSize = 0.15f;
        Color startColor = Color::White();
        float gravity = 6.0f;
        // Emits `burstCount` once per this many seconds while playing; zero
        // or less means a single burst at play.
        float repeatInterval = 0.0f;
        float duration = 1.0f;
        bool looping = false;
    };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    explicit ParticleSimulation(std::uint32_t seed = 1) : random_(seed) {}

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // Starts emitting at `origin` from the beginning of the duration.
    void Play(Vector3 origin);
    // Stops emitting; particles in flight live out their lifetime.
    void Stop();
    // Removes every particle at once; emission is unchanged.
    void Clear();
    void Step(float deltaTime, Vector3 origin);

    bool isPlaying() const { return playing_; }
    // Playing, or still has particles in flight.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void Burst(Vector3 origin);

    Settings settings_;
    RandomGenerator random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.0f;
    float nextBurst_ = 0.0f;
};

}  // namespace engine
