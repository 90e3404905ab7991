#pragma once

#include "engine/scene/handle.h"
#include "game/flow/end_moment.h"

namespace engine {
class Camera;
}

class Level;

// A win punches the camera in: its view narrows by `zoom` of its angle and
// widens back over `seconds`. A rebuild of the level puts the view back at
// once, so the room is always fitted at the view's own angle.
class CameraPunch : public EndMoment {
public:
    static void Register();

    engine::Handle<engine::Camera> camera;
    float zoom = 0.08f;
    float seconds = 0.7f;

protected:
    void Update() override;
    void OnEndGame(bool iswin) override;

private:
    void Settle();

    float elapsed_ = 0.0f;
    bool punching_ = false;
    float restAngle_ = 0.0f;
    engine::Handle<Level> level_;
};
