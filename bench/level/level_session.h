#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game/input_script.h"
#include "engine/data/loaded_scene.h"
#include "engine/scene/world.h"

// One game as the headless runner plays it: the scene loaded into a fresh
// world with the standard systems, play begun at a chosen level and an input
// script fed frame by frame through the runner's replay code. Restart()
// begins the same game again once it has ended.
class LevelSession {
public:
    // `scene` is a scene file inside an assets folder; `level` counts from 1.
    LevelSession(std::string scene, int level, InputScript script);
    ~LevelSession();

    // One frame of play. True while the game goes on: false once it has been
    // won or lost, or the script has run out with time to spare.
    bool Step();
    void Restart();

    engine::World& world() { return *world_; }

    // Steps until the game controller has built its level; the frames that
    // took, or nullopt when no level was built within a few seconds.
    std::optional<int> StepUntilLevelBuilt();

private:
    std::string scene_;
    int level_;
    InputScript script_;
    int frames_;
    std::unique_ptr<engine::World> world_;
    std::optional<engine::LoadedScene> loaded_;
};
