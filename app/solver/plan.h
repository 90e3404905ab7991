#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.h"

class LevelSurvey;

// Where a route goes next: a floor point, or a guard, found where it stands
// as the route is drawn and a little ahead of it, since it walks on while
// the character walks to it.
struct RouteTarget {
    enum class Kind { Point, Guard };

    Kind kind = Kind::Point;
    // Floor coordinates (x, z), for a point.
    engine::Vector2 point;
    // The guard, in the level's order, and how far along its facing to aim.
    int guard = 0;
    float lead = 0.0f;
};

// One drawing: a character's route through its targets, the last one where
// it ends, drawn after a wait.
struct PlanLeg {
    // The character, in the order the level lists them.
    int character = 0;
    // Frames from the end of the drawing before (or from the tap that
    // starts play) to the press that begins this one.
    int delay = 0;
    std::vector<RouteTarget> through;
};

// A way of playing a level: its drawings, one after another, since there
// is one finger. Each character walks its route from its release.
struct Plan {
    std::vector<PlanLeg> legs;

    // One line per drawing, for people: "thief after 1.50 s: to the safe's
    // button".
    std::string Describe(const LevelSurvey& survey) const;
};
