#pragma once

#include "engine/scene/component.h"

namespace engine {

// A sound of a given length played from its object. There is no audio output
// yet: the source keeps time so code can ask whether its sound still plays. A
// one-shot sound stops by itself after `length` seconds of game time; a
// looping one plays until stopped. Activating the object plays the sound when
// `playOnAwake` is set; deactivating it stops the sound.
class AudioSource : public Component {
public:
    float length = 1.0f;
    bool loop = false;
    bool playOnAwake = true;

    using Component::SetEnabled;

    static void Register();

    void Play();
    void Stop();
    bool isPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    double startTime_ = 0.0;
};

}  // namespace engine
