/*
 * Keeps a flag and a start time for each sound and works out on demand whether it still plays;
 * enabling and disabling the component drive the same Play and Stop that other code calls.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"

namespace engine {

void AudioSource::Register() {
    RegisterComponent<AudioSource>("AudioSource", [](auto& type) {
        type.Field("length", &AudioSource::length, 1.0f)
            .Field("loop", &AudioSource::loop, false)
            .Field("playOnAwake", &AudioSource::playOnAwake, true)
            .Operation("Play", &AudioSource::Play)
            .Operation("Stop", &AudioSource::Stop);
    });
}

void AudioSource::Play() {
    playing_ = true;
    startTime_ = Time::timeAsDouble();
}

void AudioSource::Stop() {
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    // With length 1 and a start at 10.0, a one-shot is playing up to but not including 11.0. The
    // flag stays set afterwards; only Stop clears it.
    return playing_ && (loop || Time::timeAsDouble() < startTime_ + length);
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
