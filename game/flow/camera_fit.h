#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class Level;

// Keeps the whole room of the current level in view on any screen shape: on
// the camera's object, it moves the camera along its own axes, never turning
// it, until the room's floor and walls fill the screen but for the bands
// kept clear for the screens' texts and buttons. It fits again whenever the
// level or the screen size changes.
class CameraFit : public engine::Behaviour {
public:
    static void Register();

    // The canvas the screens are laid out on: the margins are in its units,
    // so they follow its scaling. Without it they are pixels.
    engine::Handle<engine::Canvas> canvas;
    // The bands at the screen's edges the room stays out of.
    float top = 0.0f;
    float bottom = 0.0f;
    float sides = 0.0f;
    // Floor around the room's outer walls also kept in view, scene units.
    float border = 0.25f;
    // How high above the floor (y = 0) the view reaches at least, so a
    // character standing at a far wall shows head and all.
    float headroom = 0.0f;

    // Moves the camera so every collider of `level` on the floor or wall
    // layer is in view; false, leaving it where it was, when there is nothing
    // to fit, the camera is not a perspective one or the margins leave no
    // room.
    bool Fit(const Level& level);

protected:
    void LateUpdate() override;

private:
    // The corners of the room's box, with the border added around it.
    std::vector<engine::Vector3> RoomCorners(const Level& level) const;
    // The margins as shares of the screen's width and height.
    float Share(float margin, int pixels) const;

    engine::Handle<Level> fitted_;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
};
