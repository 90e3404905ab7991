/*
 * Applies a level's look when it starts and passes the win on to its characters. The character
 * list is gathered once by GetPlayer while authoring, and Win later walks that stored list without
 * searching the hierarchy again.
 */
#include "game/flow/level.h"

#include "engine/render/camera.h"
#include "engine/scene/component_registration.h"
#include "game/player/player.h"

namespace {

const auto kLevelFields = [](auto& type) {
    type.Field("players", &Level::players)
        .Required()
        .Field("colorcam", &Level::colorcam)
        .Field("goal", &Level::goal)
        .Operation("Win", &Level::Win)
        .Operation("GetPlayer", &Level::GetPlayer);
};

}  // namespace

void Level::Register() {
    engine::RegisterComponent<Level>("Level", kLevelFields);
}

void Level::Start() {
    // Without a main camera the level still starts; only the background colour is skipped.
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->backgroundColor = colorcam;
    }
}

void Level::Win() {
    for (const engine::Handle<Player>& player : players) {
        player->Dance();
    }
}

void Level::GetPlayer() {
    // Cleared first, so repeating the step after an edit does not list a character twice.
    players.clear();
    for (Player* player : GetComponentsInChildren<Player>()) {
        players.push_back(player);
    }
}
