/*
 * Proposes batches of plans and learns from the games they lead to. Propose picks a state already
 * reached, copies its set-up, may add one random leg and then adds the thief's leg to the safe's
 * button. Learn files each usable game under the state it had before that last leg, where later
 * proposals can pick it up. Every choice draws from one generator, so adding, dropping or
 * reordering a draw changes the search a seed gives.
 */
#include "app/solver/plan_search.h"

#include <cmath>
#include <limits>

#include "app/solver/level_survey.h"

namespace {

// The longest wait before a drawing, eight seconds: guards' rounds are
// shorter, so every moment of a round can be waited for.
constexpr int kLongestDelay = 480;
// Guards are aimed at where they stand or a little ahead, in floor units.
constexpr float kLeads[] = {0.0f, 0.5f, 1.0f, 1.5f};

}  // namespace

PlanSearch::PlanSearch(const LevelSurvey& survey, std::uint64_t seed)
    : survey_(survey), random_(seed), closest_(std::numeric_limits<float>::infinity()) {
    // The untouched level, reached with no drawings. It keeps the map from ever being empty, which
    // the last line of Choose relies on, and gives the first batch something to start from.
    states_.emplace(LevelState{}, Reached{});
}

// A count of 0 also gives 0, so a caller must rule out an empty list before using the result as an
// index. Counts of 0 and 1 use up no draw.
int PlanSearch::Below(int count) {
    // Not std::uniform_int_distribution, whose draws differ between
    // standard libraries: a seed means the same search everywhere.
    return count <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint64_t>(count));
}

bool PlanSearch::Chance(double probability) {
    // The shift leaves 53 bits, as many as a double holds exactly, and the scaling puts them in
    // [0, 1). A probability of 0 therefore never passes and 1 always does.
    return static_cast<double>(random_() >> 11) * 0x1.0p-53 < probability;
}

int PlanSearch::Delay() {
    // Often at once, so a character follows another closely; otherwise
    // anywhere in a guard's round.
    return Chance(0.25) ? Below(15) : Below(kLongestDelay);
}

// Each state weighs 1 / sqrt(1 + tried): 1 when untried, 0.5 after three tries. With those two
// states the total is 1.5, and a pick of 1.2 drops to 0.2 at the first and to -0.3 at the second,
// which is chosen.
PlanSearch::Reached& PlanSearch::Choose() {
    // States tried least are favoured, so the search spreads to each new
    // one instead of digging at the first.
    double total = 0.0;
    for (const auto& [state, reached] : states_) {
        total += 1.0 / std::sqrt(1.0 + reached.tried);
    }
    double pick = static_cast<double>(random_() >> 11) * 0x1.0p-53 * total;
    for (auto& [state, reached] : states_) {
        pick -= 1.0 / std::sqrt(1.0 + reached.tried);
        if (pick <= 0.0) {
            return reached;
        }
    }
    // Rounding can leave a sliver of the pick after the last weight is taken off; the last state
    // then stands in.
    return states_.rbegin()->second;
}

// Points come from the character's own region of the floor; a region without points gives the
// place the character starts from.
RouteTarget PlanSearch::FloorPoint(int character) {
    const FloorMap& map = survey_.map();
    const std::span<const int> points = map.PointsOf(survey_.characters()[character].region);
    RouteTarget target;
    target.point = points.empty() ? survey_.characters()[character].start
                                  : map.PointAt(points[Below(static_cast<int>(points.size()))]);
    return target;
}

// The safe's button is left out because LastLeg is what goes there. A level with no other button
// falls back to a floor point.
RouteTarget PlanSearch::ButtonFor(int character) {
    std::vector<engine::Vector2> buttons;
    for (const LevelSurvey::Button& button : survey_.buttons()) {
        if (!button.safe) {
            buttons.push_back(button.position);
        }
    }
    if (buttons.empty()) {
        return FloorPoint(character);
    }
    RouteTarget target;
    target.point = buttons[Below(static_cast<int>(buttons.size()))];
    return target;
}

PlanLeg PlanSearch::SetUpLeg() {
    PlanLeg leg;
    leg.character = Below(static_cast<int>(survey_.characters().size()));
    leg.delay = Delay();
    if (Chance(0.3)) {
        leg.through.push_back(FloorPoint(leg.character));
    }
    const int guards = static_cast<int>(survey_.patrols().size());
    switch (survey_.characters()[leg.character].type) {
        case PlayerType::Assassin:
            // With guards in the level, half of these legs aim at a guard, 15% (0.3 of the other
            // half) at a point of a patrol and 35% at the floor. Without guards all go to the
            // floor, and neither chance is drawn.
            if (guards > 0 && Chance(0.5)) {
                RouteTarget target;
                target.kind = RouteTarget::Kind::Guard;
                target.guard = Below(guards);
                target.lead = kLeads[Below(std::size(kLeads))];
                leg.through.push_back(target);
            } else if (guards > 0 && Chance(0.3)) {
                const std::vector<engine::Vector2>& patrol = survey_.patrols()[Below(guards)];
                RouteTarget target;
                target.point = patrol.empty() ? engine::Vector2()
                                              : patrol[Below(static_cast<int>(patrol.size()))];
                leg.through.push_back(target);
            } else {
                leg.through.push_back(FloorPoint(leg.character));
            }
            break;
        case PlayerType::Worker:
            leg.through.push_back(Chance(0.55) ? ButtonFor(leg.character)
                                               : FloorPoint(leg.character));
            break;
        case PlayerType::Thief:
            leg.through.push_back(Chance(0.15) ? ButtonFor(leg.character)
                                               : FloorPoint(leg.character));
            break;
    }
    return leg;
}

PlanLeg PlanSearch::LastLeg() {
    PlanLeg leg;
    leg.character = survey_.thief();
    leg.delay = Chance(0.2) ? 0 : Delay();
    if (Chance(0.3)) {
        leg.through.push_back(FloorPoint(leg.character));
    }
    RouteTarget safe;
    safe.point = survey_.safeButton();
    leg.through.push_back(safe);
    return leg;
}

std::vector<Plan> PlanSearch::Propose(int count) {
    std::vector<Plan> plans;
    for (int i = 0; i < count; ++i) {
        Reached& from = Choose();
        // Counted when proposed, not when learnt from, so the weight falls at once and one batch
        // already spreads over several states.
        ++from.tried;
        Plan plan;
        plan.legs = from.setUp;
        // In the other 30% the set-up is replayed as it is and only the last leg is new.
        if (Chance(0.7)) {
            plan.legs.push_back(SetUpLeg());
        }
        plan.legs.push_back(LastLeg());
        plans.push_back(std::move(plan));
    }
    return plans;
}

void PlanSearch::Learn(const std::vector<Plan>& plans,
                       const std::vector<PlanGame::Result>& results) {
    for (std::size_t i = 0; i < plans.size() && i < results.size(); ++i) {
        const PlanGame::Result& result = results[i];
        // Taken from every game, including those passed over below.
        closest_ = std::min(closest_, result.closest);
        // Only a game that drew every leg as planned shows that the set-up leads to this state.
        // Equal counts also make back() below valid, as a proposed plan has at least one leg.
        if (!result.beforeLast || !result.drawnAsPlanned ||
            result.drawings.size() != plans[i].legs.size()) {
            continue;
        }
        std::vector<PlanLeg> setUp(plans[i].legs.begin(), plans[i].legs.end() - 1);
        const int frame = result.drawings.back().press;
        // An existing entry is left as it is, tries included. A new one starts with an empty
        // set-up, which would pass for the simplest, so `added` has to be tested first. Two legs
        // ending at frame 300 give way to one leg at 500 or two at 250, but not to three at 100.
        const auto [entry, added] = states_.try_emplace(*result.beforeLast);
        Reached& reached = entry->second;
        // The simplest way there is kept: fewer drawings, then sooner.
        if (added || setUp.size() < reached.setUp.size() ||
            (setUp.size() == reached.setUp.size() && frame < reached.frame)) {
            reached.setUp = std::move(setUp);
            reached.frame = frame;
        }
    }
}
