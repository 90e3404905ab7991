/*
 * Adds the standard systems to a world, handing `output` to the render system alone.
 */
#include "engine/systems/standard_systems.h"

#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_system.h"

namespace engine {

void InstallStandardSystems(World& world, RenderSystem::Output output) {
    // Teardown reverses this order, with UIManager destroyed first and InputSystem last, so moving
    // a line changes that too.
    world.Install<InputSystem>();
    world.Install<PhysicsSystem>();
    world.Install<TweenSystem>();
    world.Install<RenderSystem>(output);
    world.Install<UiSystem>();
    world.Install<UIManager>();
}

}  // namespace engine
