#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/render_frame.h"

namespace engine {

// One blended draw of a frame: a transparent mesh (an index into
// `frame.meshes`) or a world batch (an index into `frame.world`).
struct TranslucentDraw {
    enum class Kind { Mesh, Batch };

    Kind kind = Kind::Mesh;
    std::size_t index = 0;
};

// The frame's blended draws, farthest from the camera first, so each one
// blends over what lies behind it whatever its kind (a guard's cone under a
// drawn route, a trail under a spark). Distance is measured to the centre of
// each draw's bounds; draws at the same distance keep the order they came in,
// meshes before batches.
std::vector<TranslucentDraw> TranslucentOrder(const RenderFrame& frame);

}  // namespace engine
