#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_note.h"
#include "engine/audio/wave_shape.h"
#include "engine/scene/component.h"

namespace engine {

// A sound effect described by a few parameters and synthesized by the engine,
// kept as the root component of a file under assets/sounds/ so an AudioSource
// names it as an asset ({ "asset": "sounds/shot" }). Its samples are made the
// first time a device asks for them, always the same for the same parameters.
//
// Each note (one at `pitch` when `notes` is empty) rises over `attack`, falls
// over `decay` to the `sustain` level, holds until its `hold` time is over and
// the next note begins, then fades out over `release`. Its pitch glides by
// `pitchSlide` semitones a second and wobbles by `vibrato` semitones at
// `vibratoRate`; `noise` mixes white noise into the tone. Two gentle
// low-pass stages and one high-pass stage shape the sum (a cut-off of 0
// leaves it whole), and `volume` scales it.
//
// A clip is cut at kLongest seconds, with its end faded.
//
// A `loop` clip is one seamless cycle of `hold` seconds at a steady level,
// with its pitch and vibrato rounded to whole cycles: the player fades it in
// and out instead.
class AudioClip : public Component {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kLongest = 30.0f;

    WaveShape wave = WaveShape::Square;
    float pitch = 440.0f;
    float pitchSlide = 0.0f;
    float vibrato = 0.0f;
    float vibratoRate = 6.0f;
    float duty = 0.5f;
    float noise = 0.0f;
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float hold = 0.1f;
    float release = 0.1f;
    float lowPass = 0.0f;
    float highPass = 0.0f;
    float volume = 0.5f;
    int seed = 1;
    bool loop = false;
    std::vector<AudioNote> notes;

    static void Register();

    // Seconds of sound, known without synthesizing it.
    float length() const;
    int sampleCount() const;
    // Mono samples at kSampleRate, each within [-1, 1]; made on the first call.
    const std::shared_ptr<const std::vector<float>>& samples() const;

private:
    mutable std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace engine
