/*
 * Drives ParticleSimulation with burst counts and repeat intervals far outside normal use and
 * checks that a step adds no more than its cap and that the total stays within kMaxParticles.
 * Settings are written through the settings() reference before Play, which emits the first burst;
 * each Step then moves the clock on and emits what has fallen due.
 */
#include "engine/render/detail/particle_simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

struct Extreme {
    const char* name;
    int burstCount;
    float repeatInterval;
    float startLifetime;
};

// Settings code may give a simulation directly, past what scene files allow:
// each step must still end, and what is held must stay bounded.
TEST(ParticleSimulationTest, ExtremeSettingsEmitABoundedAmountPerStep) {
    // Adding 1e-30 to a float clock of ordinary size leaves it unchanged, so a loop that waits for
    // the clock to catch up would never end.
    const Extreme cases[] = {
        {"IntervalTheClockCannotAdvanceByWithNoParticles", 0, 1e-30f, 1.0f},
        {"TinyIntervalWithOneParticle", 1, 1e-9f, 60.0f},
        {"HugeBurst", 2147483647, 0.0f, 1.0f},
    };
    for (const Extreme& extreme : cases) {
        ParticleSimulation simulation;
        ParticleSimulation::Settings& settings = simulation.settings();
        settings.burstCount = extreme.burstCount;
        settings.repeatInterval = extreme.repeatInterval;
        settings.startLifetime = extreme.startLifetime;
        settings.looping = true;
        simulation.Play({});
        std::size_t mostAfterAStep = simulation.particles().size();
        for (int frame = 0; frame < 600; ++frame) {
            const std::size_t before = simulation.particles().size();
            simulation.Step(1.0f / 60.0f, {});
            // Sizes are unsigned, so the subtraction must not go below zero when particles expire:
            // from 10 down to 7 gives 7 - min(10, 7) = 0.
            const std::size_t added =
                simulation.particles().size() - std::min(before, simulation.particles().size());
            // A burst count of 0 is raised to 1 here, which keeps the bound above zero.
            EXPECT_LE(added, static_cast<std::size_t>(ParticleSimulation::kMaxBurstsPerStep) *
                                 std::max(extreme.burstCount, 1))
                << extreme.name;
            mostAfterAStep = std::max(mostAfterAStep, simulation.particles().size());
        }
        EXPECT_LE(mostAfterAStep, static_cast<std::size_t>(ParticleSimulation::kMaxParticles))
            << extreme.name;
        EXPECT_TRUE(simulation.isPlaying()) << extreme.name;
    }
}

TEST(ParticleSimulationTest, AnIntervalBelowTheStepBurstsAtMostTheCapPerStep) {
    ParticleSimulation simulation;
    simulation.settings().burstCount = 1;
    simulation.settings().repeatInterval = 1e-9f;
    simulation.settings().startLifetime = 60.0f;
    simulation.settings().looping = true;
    simulation.Play({});

    simulation.Step(1.0f / 60.0f, {});

    // One particle comes from Play. About 16.7 million intervals of 1e-9 fit into 1/60 second, so
    // the step hits its cap, and a lifetime of 60 seconds keeps those particles around to be
    // counted.
    EXPECT_EQ(simulation.particles().size(),
              1u + static_cast<std::size_t>(ParticleSimulation::kMaxBurstsPerStep));
}

}  // namespace
}  // namespace engine
