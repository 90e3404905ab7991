#pragma once

#include <string>
#include <vector>

#include "app/solver/plan.h"

class LevelSurvey;

// The plans a player tries first: each character alone, and all of them
// with the thief first and each of the others drawn as soon as the one
// before is let go, every one walking the shortest wall-respecting path to
// the safe's button, with the first drawing begun 0, 1, ... 6 s after the
// tap. A level one of them wins has a trivial win.
class NaivePlans {
public:
    struct Named {
        // "the thief alone, begun at 2 s"
        std::string name;
        Plan plan;
    };

    static constexpr int kLatestStart = 6;

    static std::vector<Named> Of(const LevelSurvey& survey);
};
