#pragma once

#include <queue>

#include "core/singleton/singleton.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_element.h"
#include "game/flow/end_canvas.h"
#include "game/flow/home_canvas.h"

// Holds the game's two screens and hands the UI package the background it
// puts behind pop-ups.
class UIMainManager : public Norvale::Core::Runtime::Singleton::Singleton<UIMainManager> {
public:
    static void Register();

    engine::Handle<engine::UIElement> background;
    // Pop-ups waiting their turn; made empty on the first frame.
    std::queue<engine::Handle<engine::UIElement>> QueuePopup;
    engine::Handle<::HomeCanvas> HomeCanvas;
    engine::Handle<::EndCanvas> EndCanvas;

    void Init() override {}

protected:
    void Start() override;
};
