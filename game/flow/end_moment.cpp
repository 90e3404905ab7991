/*
 * Subscribes to the scene controller's onEndGame in Start and passes the outcome to the derived
 * class until OnDestroy unsubscribes. Without a controller at Start the behaviour hears nothing.
 */
#include "game/flow/end_moment.h"

#include "engine/scene/handle.h"
#include "game/flow/game_controller.h"

void EndMoment::Start() {
    GameController* controller = GameController::Instance();
    if (controller == nullptr) {
        return;
    }
    const engine::Handle<EndMoment> self(this);
    listening_ = controller->onEndGame.Subscribe([self](bool iswin) {
        if (self) {
            self->OnEndGame(iswin);
        }
    });
}

void EndMoment::OnDestroy() {
    if (GameController* controller = GameController::Instance()) {
        controller->onEndGame.Unsubscribe(listening_);
    }
}
