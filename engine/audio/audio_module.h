#pragma once

// The face of engine/audio: sound sources.
// Game and library code include this or a header beside it, never engine/audio/detail/.

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
