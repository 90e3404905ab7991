#pragma once

#include "game/flow/base_ui.h"

// The screen that waits for a tap before play starts.
class HomeCanvas : public BaseUI {
public:
    static void Register();

    void SetInfor() { Show(); }
    // Arms path drawing at once, without waiting for the hide animation.
    void TapToPlay();
};
