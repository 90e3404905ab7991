#pragma once

// The face of engine/render: meshes, materials, textures, cameras, the render components, the
// renderer contract with its null back end, the screen and screenshots. The GL back end
// (engine_render_gl) is included on its own by the programs that link it. Game and library code
// include this or a header beside it, never engine/render/detail/.

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_scale.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_component.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
