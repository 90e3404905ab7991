#pragma once

// The face of engine/math: vectors, quaternions, matrices, colours, rectangles, bounds, rays,
// planes and curves. Game and library code include this or a header beside it, never
// engine/math/detail/.

#include "engine/math/animation_curve.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/math/keyframe.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
