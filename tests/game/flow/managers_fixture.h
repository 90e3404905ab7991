#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/session/scene_types.h"
#include "engine/data/loaded_scene.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/log_capture.h"
#include "game/flow/game_controller.h"
#include "tests/game/player/project_assets.h"
#include "tests/support/world_fixture.h"

// The game's managers and screens as a scene file, around the one level
// template a test writes: the game manager with its tuning (and the bullet
// pool when asked for), path drawing, the home and end screens, the UI
// manager and the controller, loaded over the shipped assets. Tests of
// characters, guards and hazards derive from it to play a level the way the
// game builds one.
class ManagersFixture : public engine::test::WorldFixture {
protected:
    struct ManagersScene {
        // The level template's asset path, as "levels/guard_room".
        std::string level{};
        // The tuning record's asset path.
        std::string config = "data/config";
        // Gives the game manager the shipped bullet pool.
        bool withPool = false;
        // Objects of the scene ahead of the managers (a floor, a camera), as
        // JSON objects separated by commas.
        std::string objects{};
        // More fields of path drawing's component, as JSON members.
        std::string drawLineFields{};
    };

    ManagersFixture() { RegisterSceneTypes(); }

    // Loads the scene into the world; false, with the first error for the
    // test to show, when it does not load.
    bool LoadManagersScene(const ManagersScene& parts) {
        const std::string pool =
            parts.withPool ? R"("pool": { "asset": "data/pool", "component": "ObjectPool" },)" : "";
        const std::string drawLineFields =
            parts.drawLineFields.empty() ? "" : ", " + parts.drawLineFields;
        assets.Set("scenes/managers.json", R"({ "format": 1, "objects": [ )" + parts.objects +
                                               (parts.objects.empty() ? "" : ", ") + R"(
            { "id": "manager", "components": [ { "type": "GameManager",
                "config": { "asset": ")" + parts.config +
                                               R"(", "component": "Config" }, )" + pool + R"(
                "levels": [ { "asset": ")" + parts.level +
                                               R"(", "component": "Level" } ] } ] },
            { "id": "draw", "components": [ { "type": "DrawLine",
                "trail": { "ref": "draw/trail" })" +
                                               drawLineFields + R"( } ] },
            { "id": "draw/trail", "parent": "draw", "components": [ { "type": "TrailRenderer" } ] },
            { "id": "home", "components": [ { "type": "UIElement" },
                { "type": "HomeCanvas", "uiElement": { "ref": "home" } } ] },
            { "id": "end", "components": [ { "type": "UIElement" },
                { "type": "EndCanvas", "uiElement": { "ref": "end" },
                  "win": { "ref": "end/win" }, "fail": { "ref": "end/fail" } } ] },
            { "id": "end/win", "parent": "end" },
            { "id": "end/fail", "parent": "end" },
            { "id": "ui", "components": [ { "type": "UIMainManager",
                "background": { "ref": "background" }, "HomeCanvas": { "ref": "home" },
                "EndCanvas": { "ref": "end" } } ] },
            { "id": "background", "components": [ { "type": "UIElement" } ] },
            { "id": "controller", "components": [ { "type": "GameController",
                "drawLine": { "ref": "draw" } } ] } ] })");
        std::optional<engine::LoadedScene> loaded =
            engine::SceneLoader(assets).Load("scenes/managers.json");
        if (!loaded) {
            return false;
        }
        scene = std::move(*loaded);
        controller = scene.Find("controller")->GetComponent<GameController>();
        return true;
    }

    std::string FirstError() const {
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error) {
                return entry.message;
            }
        }
        return {};
    }

    ProjectAssets assets;
    engine::LoadedScene scene;
    GameController* controller = nullptr;
};
