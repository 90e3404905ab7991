#pragma once

#include "engine/math/vector2.h"

// The tutorial hand's settings, which a host sets before the hand's first
// frame. They belong to one run: each world has its own, at their launch
// values, reached through HandController::Settings().
struct HandSettings {
    struct Vector2Int {
        int x = 0;
        int y = 0;
    };

    // Read by every touch handler and the pointer follow: all do nothing
    // while it is false.
    bool isShowHand = false;
    bool isHandShadow = false;
    // The hand stays visible and tracks the pointer between touches.
    bool isHandFollowMouse = false;
    // Added to every hand position, in canvas units.
    engine::Vector2 handOffset;
    // Turn of the hand picture about the screen normal, in degrees.
    float handRotation = 0.0f;
    // Outlines a frame of `frameSize` aspect on the desktop host.
    bool isFrame16x9 = false;
    Vector2Int frameSize{9, 16};
    // A 1-based hand type number until the first SetHandType, the 0-based
    // index of the selected pictures from then on.
    int handTypeIndex = 1;
    // Set once SetHandType has turned handTypeIndex into an index, so a later
    // start of a hand in the same run selects the same pictures again. Kept
    // by the hand itself.
    bool handTypeIsIndex = false;
};
