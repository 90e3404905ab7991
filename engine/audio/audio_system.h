#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/null_audio_device.h"
#include "engine/scene/handle.h"
#include "engine/scene/world_system.h"

namespace engine {

class AudioClip;
class AudioSource;
class World;

// The sounds of one world: the voices its sources play, the device they play
// on, the master volume and the mute switch. Reached as World::State; a world
// plays on a NullAudioDevice until the program hands it another, so headless
// runs and tests need no set-up and two worlds never share a voice.
//
// At most kVoiceLimit voices sound at once: a new one takes the place of the
// oldest one-shot, or of the oldest loop when only loops play, which the
// device fades out. While muted nothing starts; muting stops what sounds,
// and unmuting starts again the loops whose sources still play.
class AudioSystem : public WorldSystem {
public:
    static constexpr int kVoiceLimit = 12;

    explicit AudioSystem(World& world);

    // Null goes back to a null device. What played on the old device stops
    // there; the loops go on on the new one.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }
    // The device in use when it is the null one, else nullptr.
    const NullAudioDevice* nullDevice() const;

    float masterVolume() const { return masterVolume_; }
    // Clamped to [0, 1].
    void SetMasterVolume(float volume);
    bool muted() const { return muted_; }
    void SetMuted(bool muted);

    void Prepare(const AudioClip& clip) { device_->Prepare(clip); }
    // Plays the source's clip; the voice's number, or 0 when nothing plays.
    int Play(const AudioSource& source);
    void Stop(int voice);
    // Voices sounding now.
    int voiceCount();
    // Voices the device was asked to start since the world began, on any
    // device: what a page's test counts without a null device's log.
    int startedCount() const { return started_; }

private:
    struct Voice {
        int id = 0;
        Handle<AudioClip> clip;
        float gain = 1.0f;
        bool loop = false;
        double start = 0.0;
        double end = 0.0;
        bool sounding = false;
    };

    void ForgetEnded();
    void MakeRoom();
    void SoundLoops();
    void Sound(Voice& voice);

    World& world_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    int nextVoice_ = 1;
    int started_ = 0;
    float masterVolume_ = 1.0f;
    bool muted_ = false;
};

}  // namespace engine
