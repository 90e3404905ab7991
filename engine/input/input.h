#pragma once

#include <vector>

#include "engine/input/finger.h"
#include "engine/input/pointer_event.h"
#include "engine/math/vector3.h"

namespace engine {

// The current world's pointer as game code reads it. Back ends, tests and replays all Feed
// raw events; Update, run once at the start of each frame, turns the events
// queued since the last frame into this frame's state and raises the finger
// events. Button 0 is the primary pointer: the mouse's left button or the
// first finger to touch.
class Input {
public:
    static void Feed(const PointerEvent& event);
    static void Update();
    // Forgets every finger, queued event and flag; subscribers are kept.
    static void Reset();

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels from the bottom left; z is always 0. Keeps the last
    // known position while nothing touches.
    static Vector3 mousePosition();

    static int touchCount() { return static_cast<int>(fingers().size()); }
    // Fingers touching now (released ones are gone after their up frame).
    static const std::vector<Finger>& fingers();
};

}  // namespace engine
