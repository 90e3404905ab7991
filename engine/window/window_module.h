#pragma once

// The face of engine/window: the desktop window back end (engine_window_sdl) and its main loop.
// Game and library code include this or a header beside it, never engine/window/detail/.

#include "engine/window/main_loop.h"
#include "engine/window/sdl_window.h"
