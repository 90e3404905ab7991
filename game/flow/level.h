#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

class Player;

// The root of every level template: its characters, the camera background
// it is seen against and the goal told to the player.
class Level : public engine::Behaviour {
public:
    static void Register();

    // Filled when the level is authored (GetPlayer); the game uses the list
    // as the template holds it.
    std::vector<engine::Handle<Player>> players;
    engine::Color colorcam;
    // What the player has to do, in one line ("Get the thief to the safe"),
    // shown during play.
    std::string goal;

    // Every character of the level dances, in list order.
    void Win();
    // Authoring step: lists every active character of the level, in
    // hierarchy order.
    void GetPlayer();

protected:
    void Start() override;
};
