#pragma once

#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/ui_types.h"
#include "game/common/common_types.h"
#include "game/enemies/enemies_types.h"
#include "game/flow/flow_types.h"
#include "game/player/player_types.h"
#include "game/tutorial/tutorial_types.h"

// What the game's scenes and prefabs name: the game's types and the engine's
// under them. Game test fixtures call it before they build or load a scene.
inline void RegisterGameTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterTweenTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    RegisterCommonTypes();
    RegisterPlayerTypes();
    RegisterEnemiesTypes();
    RegisterFlowTypes();
    RegisterTutorialTypes();
}
