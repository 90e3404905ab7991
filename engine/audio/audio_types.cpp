/*
 * Registers the sound components by handing on to AudioSource::Register.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioTypes() {
    AudioSource::Register();
}

}  // namespace engine
