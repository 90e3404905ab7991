/*
 * Starts and stops one voice per source while keeping a clock of its own. The voice lives in the
 * current world's AudioSystem and is known here by number, 0 meaning none. Whether the source is
 * playing is worked out from game time, so the answer doesn't depend on the voice being heard.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

void AudioSource::Register() {
    RegisterComponent<AudioSource>("AudioSource", [](auto& type) {
        type.Field("clip", &AudioSource::clip)
            .Field("length", &AudioSource::length, 1.0f)
            .Field("loop", &AudioSource::loop, false)
            .Field("playOnAwake", &AudioSource::playOnAwake, true)
            .Field("volume", &AudioSource::volume, 1.0f)
            .Range(0.0, 1.0)
            .Operation("Play", &AudioSource::Play)
            .Operation("Stop", &AudioSource::Stop);
    });
}

void AudioSource::Play() {
    StopVoice();
    playing_ = true;
    startTime_ = Time::timeAsDouble();
    if (clip.Get() != nullptr) {
        // The number is 0 for a one-shot started while muted, yet the source counts as playing
        // until its time runs out.
        voice_ = World::Current().State<AudioSystem>().Play(*this);
    }
}

void AudioSource::Stop() {
    playing_ = false;
    StopVoice();
}

// The end is worked out at each call, so changing `clip`, `length` or `loop` during play moves it.
bool AudioSource::isPlaying() const {
    return playing_ && (loop || Time::timeAsDouble() < startTime_ + duration());
}

float AudioSource::duration() const {
    const AudioClip* played = clip.Get();
    return played != nullptr ? played->length() : length;
}

void AudioSource::Awake() {
    if (const AudioClip* played = clip.Get()) {
        World::Current().State<AudioSystem>().Prepare(*played);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

// A world being torn down may have let its audio go already; stopping makes
// none anew.
void AudioSource::StopVoice() {
    if (voice_ == 0) {
        return;
    }
    if (AudioSystem* audio = World::Current().FindSystem<AudioSystem>()) {
        audio->Stop(voice_);
    }
    voice_ = 0;
}

}  // namespace engine
