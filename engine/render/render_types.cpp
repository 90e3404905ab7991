/*
 * Registers the render component types in one call, each through its own static Register().
 */
#include "engine/render/render_types.h"

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {

// Sprite and trail renderers, for example, pass their name and field table to RegisterComponent
// from here; a new render component needs its own call in this list.
void RegisterRenderTypes() {
    Animator::Register();
    Camera::Register();
    LineRenderer::Register();
    MeshFilter::Register();
    MeshRenderer::Register();
    ParticleSystem::Register();
    SpriteRenderer::Register();
    TrailRenderer::Register();
}

}  // namespace engine
