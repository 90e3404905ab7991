#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

// The play screen's own controls (the corner restart button), shown only
// while neither the home screen nor the end screen shows: a tap meant for a
// screen can never reach them, and a restart can never race a screen.
class PlayControls : public engine::Behaviour {
public:
    static void Register();

    std::vector<engine::Handle<engine::SceneObject>> controls;

protected:
    void Update() override;
};
