/*
 * Draws one level button from its number and state, and remembers both so the level select can ask
 * for the state before accepting a tap. Show can be called again on the same cell: it sets the
 * colour, number, marks and tappability anew each time, so nothing is left over from an earlier
 * state. Resize is separate and touches only the size.
 */
#include "game/flow/level_cell.h"

#include <cmath>
#include <string>

#include "engine/scene/component_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

const auto kLevelCellFields = [](auto& type) {
    type.Field("button", &LevelCell::button)
        .Required()
        .Field("background", &LevelCell::background)
        .Required()
        .Field("number", &LevelCell::number)
        .Required()
        .Field("wonMark", &LevelCell::wonMark)
        .Field("lockMark", &LevelCell::lockMark)
        .Field("openColor", &LevelCell::openColor, engine::Color(0.93f, 0.93f, 0.9f))
        .Field("wonColor", &LevelCell::wonColor, engine::Color(0.36f, 0.72f, 0.46f))
        .Field("nextColor", &LevelCell::nextColor, engine::Color(1.0f, 0.8f, 0.25f))
        .Field("lockedColor", &LevelCell::lockedColor, engine::Color(0.3f, 0.32f, 0.38f))
        .Field("numberShare", &LevelCell::numberShare, 0.45f);
};

}  // namespace

void LevelCell::Register() {
    engine::RegisterComponent<LevelCell>("LevelCell", kLevelCellFields);
}

void LevelCell::Show(int levelNumber, State state) {
    levelNumber_ = levelNumber;
    state_ = state;
    const bool locked = state == State::Locked;
    // A locked cell stays visible but its button ignores taps.
    button->interactable = !locked;
    switch (state) {
        case State::Open:
            background->SetColor(openColor);
            break;
        case State::Won:
            background->SetColor(wonColor);
            break;
        case State::Next:
            background->SetColor(nextColor);
            break;
        case State::Locked:
            background->SetColor(lockedColor);
            break;
    }
    // A locked cell shows no number, so an empty text replaces whatever was there.
    number->SetText(locked ? std::string() : std::to_string(levelNumber));
    // Both marks are optional fields, so a template without them still works.
    if (wonMark) {
        wonMark->SetActive(state == State::Won);
    }
    if (lockMark) {
        lockMark->SetActive(locked);
    }
}

void LevelCell::Resize(float side) {
    // The font size is a whole number, so the share is rounded: a side of 100 with a share of 0.45
    // gives 45.
    number->fontSize = static_cast<int>(std::lround(side * numberShare));
    if (auto* rect = sceneObject()->GetComponent<engine::RectTransform>()) {
        rect->SetSizeDelta({side, side});
    }
}
