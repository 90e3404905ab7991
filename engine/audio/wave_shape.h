#pragma once

#include <cstdint>

namespace engine {

// The tone a sound is made of. Noise is a random level held for a thirty-second
// of a cycle, so its pitch colours it from a low rumble to a hiss.
enum class WaveShape : std::uint8_t { Square = 0, Saw = 1, Sine = 2, Noise = 3, Triangle = 4 };

// Names the values for scene files.
void RegisterWaveShape();

}  // namespace engine
