#pragma once

#include "core/events/multicast_delegate.h"
#include "game/flow/base_ui.h"

// The screen that waits for a tap before play starts. It reports the tap;
// the game controller, which listens, decides what it starts.
class HomeCanvas : public BaseUI {
public:
    static void Register();

    Norvale::Core::Runtime::Events::MulticastDelegate<> onTapToPlay;

    void SetInfor() { Show(); }
    // Arms path drawing at once, without waiting for the hide animation.
    // Does nothing once the screen has begun to hide.
    void TapToPlay();
};
