#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "game/flow/base_ui.h"

// The screen shown when a game ends: the win or the fail panel, with retry
// and next.
class EndCanvas : public BaseUI {
public:
    static void Register();

    engine::Handle<engine::SceneObject> fail;
    engine::Handle<engine::SceneObject> win;

    // Leaves exactly the panel of the outcome active, then shows the screen.
    void SetInfor(bool iswin);
    void Retry();
    void Next();
};
