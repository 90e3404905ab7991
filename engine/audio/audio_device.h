#pragma once

namespace engine {

class AudioClip;

// The one contract between the game's sounds and an output back end. The
// program picks the back end (AudioSystem::SetDevice); engine code only ever
// sees this interface. Voices are numbered by the caller, never reused within
// a world. A device fades every start and stop itself, so a voice never
// starts or stops with a click.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // A clip sources will play: a back end that outputs sound makes its
    // samples now, at load, instead of at its first play.
    virtual void Prepare(const AudioClip& clip) = 0;
    virtual void Start(int voice, const AudioClip& clip, bool loop, float gain) = 0;
    // Fades the voice out; one that has already ended is ignored.
    virtual void Stop(int voice) = 0;
    // Scales everything played, 0 silent to 1 as made.
    virtual void SetMasterGain(float gain) = 0;
};

}  // namespace engine
