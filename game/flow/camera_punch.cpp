/*
 * Plays a short zoom after a win by scaling the camera's field of view each frame. OnEndGame
 * stores the resting angle and the level, Update works out the angle from the elapsed time, and
 * Settle restores the stored angle when time is up or the level is gone or replaced.
 */
#include "game/flow/camera_punch.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"

void CameraPunch::Register() {
    engine::RegisterComponent<CameraPunch>("CameraPunch", [](auto& type) {
        type.Field("camera", &CameraPunch::camera)
            .Required()
            .Field("zoom", &CameraPunch::zoom, 0.08f)
            .Range(0.0, 0.5)
            .Field("seconds", &CameraPunch::seconds, 0.7f)
            .Range(0.01, 10.0);
    });
}

void CameraPunch::OnEndGame(bool iswin) {
    // A win during a running punch is ignored, since the angle read then would be a narrowed one.
    if (!iswin || !camera || punching_) {
        return;
    }
    punching_ = true;
    elapsed_ = 0.0f;
    restAngle_ = camera->fieldOfView;
    level_ = GameController::Instance()->level;
}

void CameraPunch::Update() {
    if (!punching_) {
        return;
    }
    const GameController* controller = GameController::Instance();
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= seconds || !camera || controller == nullptr || !level_ ||
        controller->level != level_) {
        Settle();
        return;
    }
    // In quickly, out slowly: the peak comes a fifth of the way in.
    const float progress = elapsed_ / seconds;
    const float in = engine::Mathf::Clamp01(progress / 0.2f);
    const float out = 1.0f - engine::Mathf::Clamp01((progress - 0.2f) / 0.8f);
    // At a fifth of the time the bump is 1, so zoom 0.08 turns 60 degrees into 55.2; at three
    // fifths it is 0.25, giving 58.8.
    const float bump = std::sin(in * engine::Mathf::kPI * 0.5f) * out * out;
    camera->fieldOfView = restAngle_ * (1.0f - zoom * bump);
}

void CameraPunch::Settle() {
    if (camera) {
        camera->fieldOfView = restAngle_;
    }
    punching_ = false;
}
