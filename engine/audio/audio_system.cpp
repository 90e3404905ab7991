/*
 * Tracks the voices of one world and tells the device which to start and stop. A listed voice has
 * `sounding` set while the device plays it; a loop may be listed without sounding, as during a
 * mute. The end of a one-shot is judged by world time, not reported by the device, so ForgetEnded
 * runs before voices are counted, searched or added.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {

AudioSystem::AudioSystem(World& world)
    : world_(world), device_(std::make_unique<NullAudioDevice>(world)) {}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // The old device must be told to stop before it is replaced below. Clearing `sounding` is what
    // lets SoundLoops start the loops again on the new one.
    for (Voice& voice : voices_) {
        if (voice.sounding) {
            device_->Stop(voice.id);
            voice.sounding = false;
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.loop; });
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>(world_);
    device_->SetMasterGain(masterVolume_);
    // Sources that woke before the device came still have their clips made
    // now rather than at their first sound.
    for (const AudioSource* source : Object::FindObjectsOfType<AudioSource>()) {
        if (const AudioClip* clip = source->clip.Get()) {
            device_->Prepare(*clip);
        }
    }
    if (!muted_) {
        SoundLoops();
    }
}

const NullAudioDevice* AudioSystem::nullDevice() const {
    return dynamic_cast<const NullAudioDevice*>(device_.get());
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    device_->SetMasterGain(masterVolume_);
}

void AudioSystem::SetMuted(bool muted) {
    if (muted == muted_) {
        return;
    }
    muted_ = muted;
    ForgetEnded();
    if (muted_) {
        for (Voice& voice : voices_) {
            if (voice.sounding) {
                device_->Stop(voice.id);
                voice.sounding = false;
            }
        }
        std::erase_if(voices_, [](const Voice& voice) { return !voice.loop; });
        return;
    }
    SoundLoops();
}

int AudioSystem::Play(const AudioSource& source) {
    const AudioClip* clip = source.clip.Get();
    // A loop played while muted still gets a number and a place in the list, so unmuting can start
    // it and its source can stop it.
    if (clip == nullptr || (muted_ && !source.loop)) {
        return 0;
    }
    ForgetEnded();
    // Numbers start at 1 and count up, which leaves 0 to mean no voice. `end` matters for
    // one-shots only; ForgetEnded passes over it for loops.
    Voice voice{.id = nextVoice_++,
                .clip = source.clip,
                .gain = source.volume,
                .loop = source.loop,
                .start = world_.time(),
                .end = world_.time() + clip->length()};
    if (!muted_) {
        // Room is made before the new voice joins the list, so it can't be chosen for removal
        // itself: with 12 sounding, one goes and the new one becomes the twelfth.
        MakeRoom();
        Sound(voice);
    }
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioSystem::Stop(int voice) {
    ForgetEnded();
    const auto found = std::find_if(voices_.begin(), voices_.end(),
                                    [voice](const Voice& v) { return v.id == voice; });
    // A voice that ended or gave up its place to a newer one is no longer listed, so a late stop
    // from its source does nothing.
    if (found == voices_.end()) {
        return;
    }
    if (found->sounding) {
        device_->Stop(found->id);
    }
    voices_.erase(found);
}

int AudioSystem::voiceCount() {
    ForgetEnded();
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sounding; }));
}

// A one-shot past its end has already left the device; a voice whose clip
// is gone is stopped, so a loop never outlives it.
void AudioSystem::ForgetEnded() {
    const double now = world_.time();
    std::erase_if(voices_, [this, now](const Voice& voice) {
        if (!voice.clip.Get()) {
            if (voice.sounding) {
                device_->Stop(voice.id);
            }
            return true;
        }
        return !voice.loop && now >= voice.end;
    });
}

// The loops kept through a mute or a change of device, as many as the limit
// lets sound.
void AudioSystem::SoundLoops() {
    // Both callers leave only loops in the list, so `loop` isn't tested here. Counting also drops
    // voices whose clip is gone, which Sound relies on.
    int sounding = voiceCount();
    for (Voice& voice : voices_) {
        if (sounding >= kVoiceLimit) {
            return;
        }
        if (!voice.sounding) {
            Sound(voice);
            ++sounding;
        }
    }
}

void AudioSystem::MakeRoom() {
    // The count erases ended voices, so iterators are taken only after it. At the limit some voice
    // is sounding, so `oldest` is always found.
    while (voiceCount() >= kVoiceLimit) {
        auto oldest = voices_.end();
        for (auto v = voices_.begin(); v != voices_.end(); ++v) {
            if (!v->sounding) {
                continue;
            }
            // A one-shot beats a loop whatever their ages: among a loop begun at 1 s and one-shots
            // begun at 3 s and 5 s, the one from 3 s goes.
            const bool better = oldest == voices_.end() || (oldest->loop && !v->loop) ||
                                (oldest->loop == v->loop && v->start < oldest->start);
            if (better) {
                oldest = v;
            }
        }
        device_->Stop(oldest->id);
        voices_.erase(oldest);
    }
}

void AudioSystem::Sound(Voice& voice) {
    if (voice.sounding) {
        return;
    }
    // The clip must be alive here, as its handle is dereferenced untested.
    device_->Start(voice.id, *voice.clip.Get(), voice.loop, voice.gain);
    voice.sounding = true;
    ++started_;
}

}  // namespace engine
