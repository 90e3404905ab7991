#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "app/solver/level_state.h"
#include "app/solver/plan.h"
#include "app/solver/plan_game.h"

class LevelSurvey;

// The search for a winning plan. Every plan it proposes ends with the
// thief's drawing to the safe's button; what comes before is a way of
// setting the level up. It keeps, for each state of the level it has seen
// a game reach just before that last drawing, the simplest setting-up that
// got there, and proposes plans that play one of those again (favouring
// states it has tried least) with one more drawing of a random character to
// a random target after a random wait, or with only another last drawing.
// A state that no plan reached before is a new place to go on from: a
// guard down, a trap switched, a character somewhere new.
//
// Proposals come in batches and their games are learnt from in the order
// proposed, so a seed gives the same search however many threads play it.
class PlanSearch {
public:
    PlanSearch(const LevelSurvey& survey, std::uint64_t seed);

    std::vector<Plan> Propose(int count);
    // `results[i]` is the game of the i-th plan of the last batch.
    void Learn(const std::vector<Plan>& plans, const std::vector<PlanGame::Result>& results);

    // States reached so far.
    std::size_t stateCount() const { return states_.size(); }
    // How near, along the floor, any thief has come to the safe's button.
    float closest() const { return closest_; }

private:
    struct Reached {
        // The drawings before the last one.
        std::vector<PlanLeg> setUp;
        // When the last drawing began.
        int frame = 0;
        int tried = 0;
    };

    Reached& Choose();
    PlanLeg SetUpLeg();
    PlanLeg LastLeg();
    RouteTarget FloorPoint(int character);
    RouteTarget ButtonFor(int character);
    int Delay();
    int Below(int count);
    bool Chance(double probability);

    const LevelSurvey& survey_;
    std::mt19937_64 random_;
    std::map<LevelState, Reached> states_;
    float closest_;
};
