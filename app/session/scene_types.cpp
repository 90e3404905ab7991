/*
 * Hands the type registries their entries by calling one registration function per module, first
 * the engine's, then those in the Norvale library namespaces, then the game's own.
 */
#include "app/session/scene_types.h"

#include "core/pool/pool_types.h"
#include "core/process/process_types.h"
#include "core/tick/tick_types.h"
#include "core/tutorial/tutorial_types.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/ui_types.h"
#include "game/common/common_types.h"
#include "game/enemies/enemies_types.h"
#include "game/flow/flow_types.h"
#include "game/hazards/hazards_types.h"
#include "game/player/player_types.h"
#include "game/tutorial/tutorial_types.h"

void RegisterSceneTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterAudioTypes();
    engine::RegisterTweenTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    Norvale::Core::Runtime::Pool::RegisterPoolTypes();
    Norvale::Core::Runtime::Process::RegisterProcessTypes();
    Norvale::Core::Runtime::TickManager::RegisterTickTypes();
    Norvale::Core::Runtime::Tutorial::RegisterTutorialTypes();
    RegisterCommonTypes();
    RegisterPlayerTypes();
    RegisterEnemiesTypes();
    RegisterFlowTypes();
    RegisterHazardsTypes();
    // This is the game's function in the global namespace, distinct from the library's
    // RegisterTutorialTypes called above; the two share only a name, so dropping either call loses
    // that module's types.
    RegisterTutorialTypes();
}
