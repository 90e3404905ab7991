#include "game/hazards/human_killer.h"

#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "game/common/ihuman.h"
#include "game/common/scene_constants.h"
#include "game/flow/game_controller.h"

bool KillHuman(engine::Collider& other, DieType dieType) {
    if (GameController::GameIsOver() || (!other.CompareTag(SceneConstants::Tags::Player) &&
                                         !other.CompareTag(SceneConstants::Tags::Enemy))) {
        return false;
    }
    // A guard's hurt volume sits on a child of the guard, so the one that
    // dies may be the collider's parent.
    Ihuman* human = other.GetComponentInParent<Ihuman>();
    if (human == nullptr) {
        engine::Log::Error("'" + other.name() + "' is tagged " + other.tag() +
                           " but has nothing that can die");
        return false;
    }
    human->Die(dieType);
    return true;
}
