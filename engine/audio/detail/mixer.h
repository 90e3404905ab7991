#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::detail {

// Sums the voices a device plays into one mono stream at the clips' sample
// rate. Every voice fades in over kFadeSamples when it starts and out over
// as many when it is stopped, and a change of the master gain glides over
// the same time, so nothing the game does makes a click.
class Mixer {
public:
    static constexpr int kFadeSamples = AudioClip::kSampleRate * 5 / 1000;

    void Start(int voice, std::shared_ptr<const std::vector<float>> samples, bool loop, float gain);
    // Fades the voice out and lets it go; an unknown or finished voice is ignored.
    void Stop(int voice);
    void SetMasterGain(float gain) { masterTarget_ = gain; }

    // Writes the next samples of the mix, each within [-1, 1].
    void Render(std::span<float> output);
    // Voices still sounding, fading ones included.
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<const std::vector<float>> samples;
        std::size_t position = 0;
        bool loop = false;
        float gain = 1.0f;
        int faded = 0;
        // Samples left of its fade-out; negative while it plays on.
        int fadeOut = -1;
    };

    // Adds the voice into `output`; false once it has nothing more to play.
    static bool Mix(Voice& voice, std::span<float> output);

    std::vector<Voice> voices_;
    float master_ = 1.0f;
    float masterTarget_ = 1.0f;
};

}  // namespace engine::detail
