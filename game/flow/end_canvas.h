#pragma once

#include "core/events/multicast_delegate.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "game/flow/base_ui.h"

// The screen shown when a game ends: the win or the fail panel, with retry
// and next. It reports its buttons; the game controller, which listens,
// rebuilds the level.
class EndCanvas : public BaseUI {
public:
    static void Register();

    engine::Handle<engine::SceneObject> fail;
    engine::Handle<engine::SceneObject> win;
    Norvale::Core::Runtime::Events::MulticastDelegate<> onRetry;
    Norvale::Core::Runtime::Events::MulticastDelegate<> onNext;

    // Leaves exactly the panel of the outcome active, then shows the screen.
    void SetInfor(bool iswin);
    // Both do nothing once the screen has begun to hide, so a second tap
    // during the hide cannot rebuild again or skip a level.
    void Retry();
    void Next();
};
