#pragma once

#include "engine/render/render_system.h"

namespace engine {

class World;

// Installs input, physics, tweens, rendering (with the null renderer until
// the app sets another), the UI and the UI manager, in frame order: input
// before the UI that reads it, rendering before the UI that adds its overlay.
// A headless world plays the same game and draws nothing (see RenderSystem).
void InstallStandardSystems(World& world,
                            RenderSystem::Output output = RenderSystem::Output::Drawn);

}  // namespace engine
