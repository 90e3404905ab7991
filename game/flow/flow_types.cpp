#include "game/flow/flow_types.h"

#include "game/flow/base_ui.h"
#include "game/flow/config.h"
#include "game/flow/die_type.h"
#include "game/flow/end_canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/home_canvas.h"
#include "game/flow/level.h"
#include "game/flow/player_profile.h"
#include "game/flow/player_type.h"
#include "game/flow/trigger_type.h"
#include "game/flow/ui_main_manager.h"

void RegisterFlowTypes() {
    BaseUI::Register();
    Config::Register();
    RegisterDieType();
    EndCanvas::Register();
    GameController::Register();
    GameManager::Register();
    HomeCanvas::Register();
    Level::Register();
    PlayerProfile::Register();
    RegisterPlayerType();
    RegisterTriggerType();
    UIMainManager::Register();
}
