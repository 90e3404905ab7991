#pragma once

namespace engine {

// The UI settings a scene file may hold: "font", the asset path of the
// TrueType file its texts are drawn with ("fonts/DejaVuSans.ttf"). A scene
// that leaves it out draws no text.
class UiSceneSettings {
public:
    // Tells the scene loader about them.
    static void Register();
};

}  // namespace engine
