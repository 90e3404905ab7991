/*
 * Sorts what touched a hazard by its tag, then kills it through the interface that characters and
 * guards share.
 */
#include "game/hazards/human_killer.h"

#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "game/common/ihuman.h"
#include "game/common/scene_constants.h"

void KillHuman(engine::Collider& other, DieType dieType) {
    // Tested before the lookup, so untagged scenery leaves quietly and the error below is kept for
    // tagged objects.
    if (!other.CompareTag(SceneConstants::Tags::Player) &&
        !other.CompareTag(SceneConstants::Tags::Enemy)) {
        return;
    }
    Ihuman* human = other.GetComponent<Ihuman>();
    if (human == nullptr) {
        engine::Log::Error("'" + other.name() + "' is tagged " + other.tag() +
                           " but has nothing that can die");
        return;
    }
    human->Die(dieType);
}
