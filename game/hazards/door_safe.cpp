#include "game/hazards/door_safe.h"

#include "engine/platform/log.h"
#include "engine/routine/wait_for_seconds.h"
#include "engine/scene/component_registration.h"
#include "engine/tween/tween.h"
#include "game/flow/game_controller.h"

namespace {

// The thief's moment at the safe before it gives.
constexpr engine::WaitForSeconds kOpeningDelay{1.0f};
constexpr float kSwingSeconds = 0.5f;

}  // namespace

void DoorSafe::Register() {
    engine::RegisterComponent<DoorSafe>("DoorSafe", [](auto& type) {
        type.template Base<Trap>()
            .Field("door", &DoorSafe::door)
            .Field("ef", &DoorSafe::ef)
            .Field("cam", &DoorSafe::cam)
            .Field("openSound", &DoorSafe::openSound);
    });
}

void DoorSafe::Open() {
    StartRoutine(OpenDoor());
}

engine::Routine DoorSafe::OpenDoor() {
    co_await kOpeningDelay;
    // A character who died while the thief worked the lock lost the game:
    // the safe stays shut, as the fail panel says.
    if (GameController::GameIsOver()) {
        co_return;
    }
    if (door) {
        engine::Tween::LocalRotate(*door, kOpenAngles, kSwingSeconds);
    }
    if (ef) {
        ef->Play();
    }
    if (openSound) {
        openSound->Play();
    }
    if (cam) {
        cam->SetActive(true);
    }
    GameController* controller = GameController::Instance();
    if (controller == nullptr) {
        engine::Log::Error("DoorSafe '" + name() +
                           "' opened, but the scene has no GameController to win");
        co_return;
    }
    controller->EndGame(true);
}
