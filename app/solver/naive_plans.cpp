/*
 * Builds the naive plans by giving every character a leg with a single target, the safe's button,
 * and repeating the set for each whole second of delay. With three characters that makes 7 × (3 +
 * 1) = 28 plans, and with one character 7.
 */
#include "app/solver/naive_plans.h"

#include "app/solver/level_survey.h"

namespace {

constexpr int kFramesPerSecond = 60;

PlanLeg ToTheSafe(const LevelSurvey& survey, int character, int delay) {
    PlanLeg leg;
    leg.character = character;
    leg.delay = delay;
    RouteTarget safe;
    safe.point = survey.safeButton();
    leg.through.push_back(safe);
    return leg;
}

}  // namespace

std::vector<NaivePlans::Named> NaivePlans::Of(const LevelSurvey& survey) {
    const int characters = static_cast<int>(survey.characters().size());
    std::vector<Named> plans;
    for (int start = 0; start <= kLatestStart; ++start) {
        const int delay = start * kFramesPerSecond;
        const std::string begun = ", begun at " + std::to_string(start) + " s";
        for (int character = 0; character < characters; ++character) {
            Plan alone;
            alone.legs.push_back(ToTheSafe(survey, character, delay));
            plans.push_back({"the " + survey.CharacterName(character) + " alone" + begun, alone});
        }
        // With a single character the joint plan would only repeat the one where it goes alone.
        if (characters < 2) {
            continue;
        }
        Plan together;
        together.legs.push_back(ToTheSafe(survey, survey.thief(), delay));
        for (int character = 0; character < characters; ++character) {
            if (character != survey.thief()) {
                // A leg's delay counts from the end of the drawing before it, so 0 draws this
                // character straight after; only the thief's leg carries the start delay.
                together.legs.push_back(ToTheSafe(survey, character, 0));
            }
        }
        plans.push_back({"all together, the thief first" + begun, together});
    }
    return plans;
}
