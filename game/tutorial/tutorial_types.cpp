/*
 * Hands registration of the tutorial's types to the hand controller.
 */
#include "game/tutorial/tutorial_types.h"

#include "game/tutorial/hand_controller.h"

void RegisterTutorialTypes() {
    HandController::Register();
}
