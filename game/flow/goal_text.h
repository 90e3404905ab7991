#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class Text;
}

class Level;

// Shows the goal of the level being played in a text of the screens: each
// time the controller builds a level, the text becomes that level's goal.
class GoalText : public engine::Behaviour {
public:
    static void Register();

    engine::Handle<engine::Text> text;

protected:
    void Update() override;

private:
    engine::Handle<Level> shown_;
};
