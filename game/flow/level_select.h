#pragma once

#include <vector>

#include "core/events/multicast_delegate.h"
#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "game/flow/base_ui.h"
#include "game/flow/level_cell.h"

namespace engine {
class RectTransform;
}

// The level select, opened from the home screen: a grid with a cell per
// level of the scene's list, won levels marked, the first level not won yet
// highlighted, and the levels past the one after the furthest reached locked
// (unless `unlockAll`). A tap on an open level reports it; the game
// controller, which listens, builds it.
class LevelSelect : public BaseUI {
public:
    static void Register();

    // The rectangle the cells are laid out in.
    engine::Handle<engine::RectTransform> grid;
    // The cell copied for each level: an inactive object under `grid`.
    engine::Handle<LevelCell> cell;
    bool unlockAll = false;
    // Between neighbouring cells, as a share of a cell's side.
    float spacing = 0.25f;
    // The largest side of a cell, canvas units: on a big screen the grid
    // stays a grid of buttons, not of tiles.
    float largestCell = 240.0f;
    // The place in the level list (counted from 0) of the level tapped.
    Norvale::Core::Runtime::Events::MulticastDelegate<int> onChooseLevel;

    // Fills the grid from the player's profile and shows the screen.
    void Open();
    // Reports the level at `place` and hides; does nothing once the screen
    // has begun to hide, or for a locked level.
    void Choose(int place);
    // The cells, in the order of the level list.
    const std::vector<engine::Handle<LevelCell>>& cells() const { return cells_; }

protected:
    void Update() override;

private:
    void MakeCells(int count);
    void Fill();
    void Layout();

    std::vector<engine::Handle<LevelCell>> cells_;
    // The grid's size the cells were last laid out for.
    engine::Vector2 laidOut_;
};
