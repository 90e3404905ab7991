/*
 * Gathers the module's registrations into one call, taking the wave shapes and notes before the
 * clips and sources.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_note.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wave_shape.h"

namespace engine {

void RegisterAudioTypes() {
    RegisterWaveShape();
    AudioNote::Register();
    AudioClip::Register();
    AudioSource::Register();
}

}  // namespace engine
