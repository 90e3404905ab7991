/*
 * Runs the registrations of the shared enumerations first, then those of the data components, the
 * player's progress and the scene tags, so one call covers them all.
 */
#include "game/common/common_types.h"

#include "game/common/config.h"
#include "game/common/die_type.h"
#include "game/common/game_setting.h"
#include "game/common/object_pool.h"
#include "game/common/player_profile.h"
#include "game/common/player_type.h"
#include "game/common/scene_constants.h"
#include "game/common/trigger_type.h"

void RegisterCommonTypes() {
    RegisterPlayerType();
    RegisterDieType();
    RegisterTriggerType();
    RegisterGameSetting();
    Config::Register();
    ObjectPool::Register();
    PlayerProfile::Register();
    SceneConstants::RegisterTags();
}
