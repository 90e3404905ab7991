/*
 * Registers each wave shape under the lower-case word that scene files use, so changing a word
 * here breaks the files that contain it.
 */
#include "engine/audio/wave_shape.h"

#include "engine/scene/enum_registration.h"

namespace engine {

void RegisterWaveShape() {
    RegisterEnum<WaveShape>("WaveShape", {{"square", WaveShape::Square},
                                          {"saw", WaveShape::Saw},
                                          {"sine", WaveShape::Sine},
                                          {"noise", WaveShape::Noise},
                                          {"triangle", WaveShape::Triangle}});
}

}  // namespace engine
