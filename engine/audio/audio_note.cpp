/*
 * Binds the note's three fields to the names scenes use, giving `hold` a range of 0 to 10 and
 * `semitones` four octaves either way.
 */
#include "engine/audio/audio_note.h"

#include "engine/scene/record_registration.h"

namespace engine {

void AudioNote::Register() {
    RegisterRecord<AudioNote>("AudioNote", [](auto& record) {
        record.Field("semitones", &AudioNote::semitones, 0.0f)
            .Range(-48.0, 48.0)
            .Field("hold", &AudioNote::hold, 0.1f)
            .Range(0.0, 10.0)
            .Field("volume", &AudioNote::volume, 1.0f)
            .Range(0.0, 1.0);
    });
}

}  // namespace engine
