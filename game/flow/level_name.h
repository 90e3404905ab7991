#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class Text;
}

// Names the level on screen in a text of the screens ("LEVEL 7"): the card
// the home screen shows before each level and the end screen's panels. It
// follows each level the controller builds.
class LevelName : public engine::Behaviour {
public:
    static void Register();

    engine::Handle<engine::Text> text;
    // Put before the level's number.
    std::string prefix = "LEVEL ";

protected:
    void Update() override;

private:
    int shown_ = -1;
};
