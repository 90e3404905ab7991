#pragma once

namespace engine {

class World;

// Installs input, physics, tweens, rendering (with the null renderer until
// the app sets another), the UI and the UI manager, in frame order: input
// before the UI that reads it, rendering before the UI that adds its overlay.
void InstallStandardSystems(World& world);

}  // namespace engine
