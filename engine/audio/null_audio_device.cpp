/*
 * Keeps a log of starts and stops, with a map from voice to clip name because Stop is given only
 * the voice.
 */
#include "engine/audio/null_audio_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"

namespace engine {

void NullAudioDevice::Start(int voice, const AudioClip& clip, bool, float) {
    playing_[voice] = clip.name();
    log_.push_back({Event::Start, clip.name(), world_.frameCount()});
}

void NullAudioDevice::Stop(int voice) {
    // A voice with no entry, never started or already stopped, logs nothing, so two stops in a row
    // record one.
    const auto playing = playing_.find(voice);
    if (playing == playing_.end()) {
        return;
    }
    log_.push_back({Event::Stop, playing->second, world_.frameCount()});
    playing_.erase(playing);
}

std::vector<std::string> NullAudioDevice::Started() const {
    std::vector<std::string> clips;
    for (const Entry& entry : log_) {
        if (entry.event == Event::Start) {
            clips.push_back(entry.clip);
        }
    }
    return clips;
}

}  // namespace engine
