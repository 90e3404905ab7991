#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "game/common/animator_paramater.h"
#include "game/common/common_types.h"
#include "game/common/scene_constants.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"
#include "game/player/draw_line.h"
#include "game/player/player.h"
#include "tests/game/flow/managers_fixture.h"

// A room seen straight from above with the three shipped characters, path
// drawing and the managers (ManagersFixture), loaded from a scene file like
// the game's own.
// The controller builds the level on the first frames; the fixture then taps
// to play, so drawing is on when a test begins. The floor spans x -5..5 and
// z -10..10 at height 0; past x = 5 the finger is still on screen but off
// the floor. The assassin stands under the camera at the origin.
class RouteFixture : public ManagersFixture {
protected:
    static constexpr float kSpeed = 4.0f;
    static constexpr float kDeltaDistance = 0.5f;
    static constexpr float kLineHeight = 0.1f;

    RouteFixture() {
        assets.Set("data/route_config.json", R"({ "format": 1, "objects": [
            { "id": "config", "components": [ { "type": "Config", "speedplayer": 4 } ] } ] })");
        assets.Set("levels/route_room.json", R"({ "format": 1, "objects": [
            { "id": "room", "name": "Route Room", "components": [ { "type": "Level",
                "players": [ { "ref": "assassin" }, { "ref": "thief" }, { "ref": "worker" },
                             { "ref": "disguised" } ] } ] },
            { "id": "assassin", "parent": "room", "prefab": "prefabs/assassin" },
            { "id": "thief", "parent": "room", "prefab": "prefabs/thief", "position": [-3, 0, 2] },
            { "id": "worker", "parent": "room", "prefab": "prefabs/worker", "position": [3, 0, 2] },
            { "id": "disguised", "parent": "room", "prefab": "prefabs/assassin",
              "position": [-3, 0, -4], "overrides": { "Player": { "PlayerType": "Worker" } } } ] })");
        const bool loaded = LoadManagersScene({.level = "levels/route_room",
                                               .config = "data/route_config",
                                               .objects = R"(
            { "id": "camera", "name": "Main Camera", "tag": "MainCamera",
              "position": [0, 20, 0], "rotation": [90, 0, 0],
              "components": [ { "type": "Camera", "fieldOfView": 60 } ] },
            { "id": "floor", "name": "Floor", "layer": 10, "position": [0, -0.5, 0],
              "components": [ { "type": "BoxCollider", "size": [10, 1, 20] } ] })",
                                               .drawLineFields = R"("delta_distance": 0.5)"});
        EXPECT_TRUE(loaded) << FirstError();
        if (!loaded) {
            return;
        }
        drawLine = scene.Find("draw")->GetComponent<DrawLine>();
        // The first frame starts the level build, which stands a tenth of a
        // second later; its characters start on the frame after.
        StepFrames(8);
        controller->TapToPlay();
        const std::vector<engine::Handle<Player>>& players = controller->level->players;
        assassin = players.at(0).Get();
        thief = players.at(1).Get();
        worker = players.at(2).Get();
        disguised = players.at(3).Get();
    }

    // The pixel whose ray meets `world`.
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        return static_cast<engine::Vector2>(engine::Camera::main()->WorldToScreenPoint(world));
    }

    // Each gesture is one frame: the events arrive, then the frame runs.
    void Press(engine::Vector3 world) {
        engine::Input::Feed(engine::PointerEvent::Down(ScreenOf(world)));
        StepFrames(1);
    }
    void MoveTo(engine::Vector3 world) {
        engine::Input::Feed(engine::PointerEvent::Move(ScreenOf(world)));
        StepFrames(1);
    }
    void Release(engine::Vector3 world) {
        engine::Input::Feed(engine::PointerEvent::Up(ScreenOf(world)));
        StepFrames(1);
    }
    // Press on the character, drag through `points` and let go on the last.
    void DrawRoute(const Player& player, const std::vector<engine::Vector3>& points) {
        Press(player.transform()->position());
        for (const engine::Vector3& point : points) {
            MoveTo(point);
        }
        Release(points.empty() ? player.transform()->position() : points.back());
    }

    static int Count(const Player& player, int trigger) {
        const std::vector<int>& received = player.animator->receivedTriggers();
        return static_cast<int>(std::count(received.begin(), received.end(), trigger));
    }
    static int LastTrigger(const Player& player) {
        const std::vector<int>& received = player.animator->receivedTriggers();
        return received.empty() ? 0 : received.back();
    }

    DrawLine* drawLine = nullptr;
    Player* assassin = nullptr;
    Player* thief = nullptr;
    Player* worker = nullptr;
    Player* disguised = nullptr;
};
