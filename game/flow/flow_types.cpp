/*
 * Registers the flow components with the scene system through a single call. The list is written
 * by hand, so a new component needs its own line here.
 */
#include "game/flow/flow_types.h"

#include "game/flow/base_ui.h"
#include "game/flow/camera_fit.h"
#include "game/flow/camera_punch.h"
#include "game/flow/end_canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/goal_text.h"
#include "game/flow/home_canvas.h"
#include "game/flow/level.h"
#include "game/flow/play_controls.h"
#include "game/flow/pop_in.h"
#include "game/flow/screen_flash.h"
#include "game/flow/slide_in.h"
#include "game/flow/ui_main_manager.h"

// EndMoment has no line of its own: it is abstract, and the classes derived from it are registered
// instead.
void RegisterFlowTypes() {
    BaseUI::Register();
    CameraFit::Register();
    CameraPunch::Register();
    EndCanvas::Register();
    GameController::Register();
    GameManager::Register();
    GoalText::Register();
    HomeCanvas::Register();
    Level::Register();
    PlayControls::Register();
    PopIn::Register();
    ScreenFlash::Register();
    SlideIn::Register();
    UIMainManager::Register();
}
