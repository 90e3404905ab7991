/*
 * Feeds the tag constants to the engine's tag table one by one; a tag added to the header must be
 * listed here too.
 */
#include "game/common/scene_constants.h"

#include "engine/scene/tag_table.h"

void SceneConstants::RegisterTags() {
    for (const std::string_view tag :
         {Tags::Untagged, Tags::Respawn, Tags::Finish, Tags::EditorOnly, Tags::MainCamera,
          Tags::Player, Tags::GameController, Tags::Metaball_liquid, Tags::WaterUnit,
          Tags::LaserTrigger, Tags::Trap, Tags::Enemy, Tags::ThornTrigger, Tags::DoorSafe,
          Tags::Trigger}) {
        engine::TagTable::Add(tag);
    }
}
