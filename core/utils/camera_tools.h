#pragma once

#include "engine/math/rect.h"

namespace engine {
class Camera;
}

namespace Norvale::Core::Runtime::Utils {

// What an orthographic camera looking down the z axis shows of the world's
// X-Y plane.
class CameraTools {
public:
    CameraTools() = delete;

    // The rectangle of the X-Y plane `cam` shows, from its position, size
    // and aspect.
    static engine::Rect GetScreenRect(const engine::Camera& cam);
    // For the main camera; an empty rectangle, with a warning, when the scene
    // has none.
    static engine::Rect GetScreenRect();
};

}  // namespace Norvale::Core::Runtime::Utils
