#include "engine/audio/audio_clip.h"

#include "engine/audio/detail/synthesizer.h"
#include "engine/scene/component_registration.h"

namespace engine {

void AudioClip::Register() {
    RegisterComponent<AudioClip>("AudioClip", [](auto& type) {
        type.Field("wave", &AudioClip::wave, WaveShape::Square)
            .Field("pitch", &AudioClip::pitch, 440.0f)
            .Range(20.0, 12000.0)
            .Field("pitchSlide", &AudioClip::pitchSlide, 0.0f)
            .Range(-200.0, 200.0)
            .Field("vibrato", &AudioClip::vibrato, 0.0f)
            .Range(0.0, 12.0)
            .Field("vibratoRate", &AudioClip::vibratoRate, 6.0f)
            .Range(0.0, 100.0)
            .Field("duty", &AudioClip::duty, 0.5f)
            .Range(0.05, 0.95)
            .Field("noise", &AudioClip::noise, 0.0f)
            .Range(0.0, 1.0)
            .Field("attack", &AudioClip::attack, 0.005f)
            .Range(0.0, 10.0)
            .Field("decay", &AudioClip::decay, 0.05f)
            .Range(0.0, 10.0)
            .Field("sustain", &AudioClip::sustain, 0.6f)
            .Range(0.0, 1.0)
            .Field("hold", &AudioClip::hold, 0.1f)
            .Range(0.0, 10.0)
            .Field("release", &AudioClip::release, 0.1f)
            .Range(0.0, 10.0)
            .Field("lowPass", &AudioClip::lowPass, 0.0f)
            .Range(0.0, 20000.0)
            .Field("highPass", &AudioClip::highPass, 0.0f)
            .Range(0.0, 20000.0)
            .Field("volume", &AudioClip::volume, 0.5f)
            .Range(0.0, 1.0)
            .Field("seed", &AudioClip::seed, 1)
            .Field("loop", &AudioClip::loop, false)
            .Field("notes", &AudioClip::notes);
    });
}

float AudioClip::length() const {
    return static_cast<float>(sampleCount()) / static_cast<float>(kSampleRate);
}

int AudioClip::sampleCount() const {
    return detail::Synthesizer::SampleCount(*this);
}

const std::shared_ptr<const std::vector<float>>& AudioClip::samples() const {
    if (!samples_) {
        samples_ = std::make_shared<const std::vector<float>>(detail::Synthesizer::Render(*this));
    }
    return samples_;
}

}  // namespace engine
