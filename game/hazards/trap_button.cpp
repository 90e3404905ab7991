/*
 * Turns a character's step into a switch of traps. OnTriggerEnter decides whether the one who
 * stepped on may work this button, and ChangeTrap then flips the button's state, moves the cap and
 * calls ChangeState on each wired trap. The button's isOpen drives only its cap and is never
 * passed to the traps.
 */
#include "game/hazards/trap_button.h"

#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/tween/tween.h"
#include "game/common/haptics.h"
#include "game/common/scene_constants.h"
#include "game/player/player.h"

namespace {

// Quick enough to read as a click under the character's foot.
constexpr float kCapMoveSeconds = 0.1f;

}  // namespace

void TrapButton::Register() {
    engine::RegisterComponent<TrapButton>("TrapButton", [](auto& type) {
        type.Field("triggerType", &TrapButton::triggerType, TriggerType::Laser)
            .Field("isOpen", &TrapButton::isOpen, false)
            .Field("traps", &TrapButton::traps)
            .Field("button", &TrapButton::button)
            .Field("pressSound", &TrapButton::pressSound);
    });
}

void TrapButton::Start() {
    if (!button) {
        engine::Log::Error("TrapButton '" + name() + "' has no cap to move");
        return;
    }
    button->SetLocalPosition(isOpen ? kPressed : kRaised);
}

void TrapButton::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(SceneConstants::Tags::Player)) {
        return;
    }
    const Player* player = other.GetComponent<Player>();
    if (player == nullptr) {
        engine::Log::Error("TrapButton '" + name() + "': '" + other.name() +
                           "' is tagged Player but is no character");
        return;
    }
    const bool safeButton = triggerType == TriggerType::DoorSafe;
    // A thief on a Laser button and a worker on the DoorSafe button both fail here, as does any
    // other kind of character on either; the button then stays as it is, without sound or haptics.
    const bool allowed = (player->PlayerType == PlayerType::Thief && safeButton) ||
                         (player->PlayerType == PlayerType::Worker && !safeButton);
    if (allowed) {
        ChangeTrap();
    }
}

void TrapButton::ChangeTrap() {
    // Flipped before the cap moves, because the target below is chosen from the new state: a
    // raised button turns true and its cap sinks from y 0.17 to 0.
    isOpen = !isOpen;
    if (pressSound) {
        pressSound->Play();
    }
    Haptics::Tick();
    if (button) {
        engine::Tween::LocalMove(*button, isOpen ? kPressed : kRaised, kCapMoveSeconds);
    }
    for (const engine::Handle<Trap>& trap : traps) {
        // An empty entry is reported and passed over, so the traps after it still switch.
        if (!trap) {
            engine::Log::Error("TrapButton '" + name() + "' has an empty entry in traps");
            continue;
        }
        trap->ChangeState();
    }
}
