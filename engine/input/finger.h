#pragma once

#include "engine/math/vector2.h"

namespace engine {

// A finger on the screen. The mouse is finger 0; touches take the lowest
// index that is free when they land.
struct Finger {
    int index = 0;
    long long pointerId = 0;
    Vector2 screenPosition;
    Vector2 lastScreenPosition;
    Vector2 startScreenPosition;
    // Frames since it went down; 0 in the frame it landed.
    int age = 0;
    bool isMouse = false;
};

}  // namespace engine
