/*
 * Turns a plan into text for people, one line per leg. Describe joins the character's name, the
 * wait in seconds and the name of each target, using the survey to recognise points that are
 * buttons.
 */
#include "app/solver/plan.h"

#include <cstdio>

#include "app/solver/level_survey.h"

namespace {

// Frames are counted at 60 a second, so 90 gives "1.50 s".
std::string Seconds(int frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(frames) / 60.0);
    return text;
}

std::string Coordinates(engine::Vector2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(point.x),
                  static_cast<double>(point.y));
    return text;
}

std::string TargetName(const LevelSurvey& survey, const RouteTarget& target) {
    if (target.kind == RouteTarget::Kind::Guard) {
        char text[64];
        // Guards are numbered from 1 for the reader, so index 0 reads "guard 1".
        std::snprintf(text, sizeof text, "guard %d, %.1f ahead of it", target.guard + 1,
                      static_cast<double>(target.lead));
        return text;
    }
    // Points are compared exactly, so a button is named only when the target holds its very
    // position. The safe comes first because the list of buttons can hold it too.
    if (target.point == survey.safeButton()) {
        return "the safe's button";
    }
    for (const LevelSurvey::Button& button : survey.buttons()) {
        if (button.position == target.point) {
            return "the button at " + Coordinates(target.point);
        }
    }
    return Coordinates(target.point);
}

}  // namespace

std::string Plan::Describe(const LevelSurvey& survey) const {
    std::string text;
    for (const PlanLeg& leg : legs) {
        text += survey.CharacterName(leg.character) + " after " + Seconds(leg.delay) + ":";
        for (std::size_t i = 0; i < leg.through.size(); ++i) {
            text += (i == 0 ? " to " : ", then ") + TargetName(survey, leg.through[i]);
        }
        text += "\n";
    }
    return text;
}
