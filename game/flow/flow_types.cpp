#include "game/flow/flow_types.h"

#include "game/flow/base_ui.h"
#include "game/flow/end_canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/home_canvas.h"
#include "game/flow/level.h"
#include "game/flow/ui_main_manager.h"

void RegisterFlowTypes() {
    BaseUI::Register();
    EndCanvas::Register();
    GameController::Register();
    GameManager::Register();
    HomeCanvas::Register();
    Level::Register();
    UIMainManager::Register();
}
