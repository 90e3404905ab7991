#pragma once

// The face of engine/audio: sound sources, synthesized clips, the per-world
// audio system and its null device. The OpenAL back end is left out: only
// programs that link engine_audio_openal include its header.
// Game and library code include this or a header beside it, never engine/audio/detail/.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_note.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/wave_shape.h"
