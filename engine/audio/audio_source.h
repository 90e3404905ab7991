#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

// A sound played from its object: its `clip` on the world's AudioSystem, at
// `volume`. Whatever the device, the source keeps time so code can ask whether
// its sound still plays: a one-shot stops by itself after the clip's length
// (or, for a source without a clip, after `length` seconds of game time); a
// looping one plays until stopped. Activating the object plays the sound when
// `playOnAwake` is set; deactivating it stops the sound.
class AudioSource : public Component {
public:
    Handle<AudioClip> clip;
    float length = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float volume = 1.0f;

    using Component::SetEnabled;

    static void Register();

    // Plays from the start, cutting short what the source played before.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds a one-shot plays: the clip's length, or `length` without a clip.
    float duration() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopVoice();

    bool playing_ = false;
    double startTime_ = 0.0;
    int voice_ = 0;
};

}  // namespace engine
