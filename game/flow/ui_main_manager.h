#pragma once

#include <queue>

#include "core/singleton/singleton.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_element.h"
#include "game/flow/end_canvas.h"
#include "game/flow/home_canvas.h"
#include "game/flow/level_select.h"

// Holds the game's screens (the home screen, the end screen and the level
// select opened from the home screen) and hands the UI package the
// background it puts behind pop-ups.
class UIMainManager : public Norvale::Core::Runtime::Singleton::Singleton<UIMainManager> {
public:
    static void Register();

    engine::Handle<engine::UIElement> background;
    // Pop-ups waiting their turn; made empty on the first frame.
    std::queue<engine::Handle<engine::UIElement>> QueuePopup;
    engine::Handle<::HomeCanvas> HomeCanvas;
    engine::Handle<::EndCanvas> EndCanvas;
    // A scene may go without one: its home screen then only waits for the tap.
    engine::Handle<::LevelSelect> LevelSelect;

    void Init() override {}

protected:
    void Start() override;
};
