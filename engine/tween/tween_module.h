#pragma once

// The face of engine/tween: tweens, their eases, loops, paths and timelines, and the tween system.
// Game and library code include this or a header beside it, never engine/tween/detail/.

#include "engine/tween/ease.h"
#include "engine/tween/local_move_tweener.h"
#include "engine/tween/local_rotate_tweener.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/path_curve.h"
#include "engine/tween/path_tweener.h"
#include "engine/tween/path_type.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tween_timeline.h"
#include "engine/tween/tween_types.h"
#include "engine/tween/tweener.h"
