#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class World;

// Plays nothing; records which clip started and stopped at which frame of its
// world, so headless runs and tests can see what the game asked to hear.
// Clips are named by their object's name. A one-shot that plays to its end
// records no stop.
class NullAudioDevice : public AudioDevice {
public:
    enum class Event { Start, Stop };
    struct Entry {
        Event event = Event::Start;
        std::string clip;
        int frame = 0;

        bool operator==(const Entry&) const = default;
    };

    explicit NullAudioDevice(const World& world) : world_(world) {}

    void Prepare(const AudioClip&) override {}
    void Start(int voice, const AudioClip& clip, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetMasterGain(float gain) override { masterGain_ = gain; }

    const std::vector<Entry>& log() const { return log_; }
    // The clips started, in order.
    std::vector<std::string> Started() const;
    float masterGain() const { return masterGain_; }

private:
    const World& world_;
    std::vector<Entry> log_;
    std::map<int, std::string> playing_;
    float masterGain_ = 1.0f;
};

}  // namespace engine
