/*
 * Builds, colours and places one cell per level each time the screen opens, and reports the level
 * chosen. Open runs the steps in a fixed order, since filling and laying out both work on the
 * cells made first. A tap on a cell goes through its listener to Choose, which checks it and tells
 * the listeners. While the screen is visible, Update lays the cells out again if the grid changes
 * size.
 */
#include "game/flow/level_select.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_grid_layout.h"

namespace {

const auto kLevelSelectFields = [](auto& type) {
    type.template Base<BaseUI>()
        .Field("grid", &LevelSelect::grid)
        .Required()
        .Field("cell", &LevelSelect::cell)
        .Required()
        .Field("unlockAll", &LevelSelect::unlockAll, false)
        .Field("spacing", &LevelSelect::spacing, 0.25f)
        .Field("largestCell", &LevelSelect::largestCell, 240.0f)
        .Operation("Open", &LevelSelect::Open);
};

}  // namespace

void LevelSelect::Register() {
    engine::RegisterComponent<LevelSelect>("LevelSelect", kLevelSelectFields);
}

void LevelSelect::Open() {
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        engine::Log::Error("LevelSelect: the scene has no GameManager, so there are no levels");
        return;
    }
    MakeCells(static_cast<int>(manager->levels.size()));
    Fill();
    Layout();
    Show();
}

void LevelSelect::Choose(int place) {
    if (!IsVisible() || place < 0 || place >= static_cast<int>(cells_.size()) ||
        cells_[static_cast<std::size_t>(place)]->state() == LevelCell::State::Locked) {
        return;
    }
    // Listeners get the place counted from 0, one less than the number drawn on the cell.
    onChooseLevel.Invoke(place);
    Hide();
}

void LevelSelect::Update() {
    // The grid's size can change while the screen is open, as when a device is turned.
    if (IsVisible() && grid->rect().size() != laidOut_) {
        Layout();
    }
}

void LevelSelect::MakeCells(int count) {
    // With an unchanged count the cells and their listeners are kept, and opening again only
    // refreshes their state and position.
    if (static_cast<int>(cells_.size()) == count) {
        return;
    }
    for (const engine::Handle<LevelCell>& made : cells_) {
        engine::Object::Destroy(made->sceneObject());
    }
    cells_.clear();
    // The listeners hold a handle, not a bare pointer, so a click that outlives this component
    // finds it empty and does nothing.
    const engine::Handle<LevelSelect> self(this);
    for (int place = 0; place < count; ++place) {
        LevelCell* copy = engine::Object::Instantiate(cell.Get(), grid->transform());
        copy->sceneObject()->SetName("Level " + std::to_string(place + 1));
        // The template is inactive, so its copy has to be switched on.
        copy->sceneObject()->SetActive(true);
        copy->button->AddListener([self, place] {
            if (self) {
                self->Choose(place);
            }
        });
        cells_.emplace_back(copy);
    }
}

void LevelSelect::Fill() {
    const PlayerProfile& profile = GameManager::Instance()->PlayerProfile;
    // Only the first open level not yet won is highlighted. With levels 1 and 2 won and 3 and 4
    // open, the cells read Won, Won, Next, Open, and the rest Locked.
    bool nextFound = false;
    for (std::size_t place = 0; place < cells_.size(); ++place) {
        const int at = static_cast<int>(place);
        LevelCell::State state = LevelCell::State::Locked;
        if (profile.IsWon(at)) {
            state = LevelCell::State::Won;
        } else if (unlockAll || profile.IsOpen(at)) {
            state = nextFound ? LevelCell::State::Open : LevelCell::State::Next;
            nextFound = true;
        }
        cells_[place]->Show(at + 1, state);
    }
}

void LevelSelect::Layout() {
    // Remembered before placing, so Update stays idle until the size differs again.
    laidOut_ = grid->rect().size();
    const LevelGridLayout layout(laidOut_, static_cast<int>(cells_.size()), spacing, largestCell);
    for (std::size_t place = 0; place < cells_.size(); ++place) {
        LevelCell& shown = *cells_[place];
        if (auto* rect = shown.sceneObject()->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(layout.CellCentre(static_cast<int>(place)));
        }
        shown.Resize(layout.cellSize());
    }
}
