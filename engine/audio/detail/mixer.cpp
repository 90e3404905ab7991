/*
 * Adds the voices into a cleared buffer, then applies the master gain and clamps the sum. Start
 * and Stop only edit the voice list; Render moves voices along and removes those that finish. No
 * lock is taken here, so calls from different threads must be kept apart by the caller.
 */
#include "engine/audio/detail/mixer.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

void Mixer::Start(int voice, std::shared_ptr<const std::vector<float>> samples, bool loop,
                  float gain) {
    // Mix reads sample 0 straight after a loop wraps, so an empty buffer must never get in.
    if (!samples || samples->empty()) {
        return;
    }
    voices_.push_back({.id = voice, .samples = std::move(samples), .loop = loop, .gain = gain});
}

void Mixer::Stop(int voice) {
    for (Voice& playing : voices_) {
        // A repeated stop doesn't restart the fade. A voice stopped before its first sample gets a
        // fade of 0 and is dropped unheard.
        if (playing.id == voice && playing.fadeOut < 0) {
            // A voice still fading in leaves from the level it has reached.
            playing.fadeOut = std::min(playing.faded, kFadeSamples);
        }
    }
}

void Mixer::Render(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    std::erase_if(voices_, [output](Voice& voice) { return !Mix(voice, output); });
    const float step = 1.0f / kFadeSamples;
    for (float& sample : output) {
        if (master_ < masterTarget_) {
            master_ = std::min(masterTarget_, master_ + step);
        } else if (master_ > masterTarget_) {
            master_ = std::max(masterTarget_, master_ - step);
        }
        sample = std::clamp(sample * master_, -1.0f, 1.0f);
    }
}

bool Mixer::Mix(Voice& voice, std::span<float> output) {
    const std::vector<float>& samples = *voice.samples;
    for (float& sample : output) {
        if (voice.fadeOut == 0) {
            return false;
        }
        if (voice.position >= samples.size()) {
            if (!voice.loop) {
                return false;
            }
            voice.position = 0;
        }
        float level =
            voice.faded < kFadeSamples ? static_cast<float>(voice.faded) / kFadeSamples : 1.0f;
        if (voice.fadeOut > 0) {
            level = static_cast<float>(voice.fadeOut) / kFadeSamples;
            --voice.fadeOut;
        }
        ++voice.faded;
        sample += samples[voice.position++] * voice.gain * level;
    }
    // Tested again after the buffer is full, so a voice that ended on its last sample goes now.
    return voice.fadeOut != 0 && (voice.loop || voice.position < samples.size());
}

}  // namespace engine::detail
