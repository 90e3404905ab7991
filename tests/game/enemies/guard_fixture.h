#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/session/scene_types.h"
#include "engine/data/loaded_scene.h"
#include "engine/data/scene_loader.h"
#include "engine/math/vector3.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/enemies/enemy.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"
#include "game/player/draw_line.h"
#include "game/player/player.h"
#include "tests/game/player/project_assets.h"
#include "tests/support/world_fixture.h"

// The game's managers around one level holding the shipped guard prefab and
// shipped characters, built by the controller as in the game. The floor is
// open (no walls), so a cone is its full arc. `Build` takes the guard's
// instance fields (position, overrides) and the level's characters.
class GuardFixture : public engine::test::WorldFixture {
protected:
    struct Character {
        std::string prefab;
        engine::Vector3 position;
    };

    GuardFixture() { RegisterSceneTypes(); }

    void Build(const std::string& guardFields, const std::vector<Character>& characters,
               bool withPool = true) {
        std::string players;
        std::string objects;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const std::string id = "c" + std::to_string(i);
            const engine::Vector3 at = characters[i].position;
            players += std::string(i > 0 ? ", " : "") + "{ \"ref\": \"" + id + "\" }";
            objects += ", { \"id\": \"" + id + "\", \"parent\": \"room\", \"prefab\": \"prefabs/" +
                       characters[i].prefab + "\", \"position\": [" + std::to_string(at.x) + ", " +
                       std::to_string(at.y) + ", " + std::to_string(at.z) + "] }";
        }
        assets.Set("levels/guard_room.json",
                   R"({ "format": 1, "objects": [
            { "id": "room", "components": [ { "type": "Level", "players": [ )" +
                       players + R"( ] } ] },
            { "id": "guard", "parent": "room", "prefab": "prefabs/guard", )" +
                       guardFields + " }" + objects + " ] }");
        const std::string pool =
            withPool ? R"("pool": { "asset": "data/pool", "component": "ObjectPool" },)" : "";
        assets.Set("scenes/guard_scene.json", R"({ "format": 1, "objects": [
            { "id": "floor", "layer": 10, "position": [0, -0.5, 0],
              "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] },
            { "id": "pools", "components": [ { "type": "FastPoolManager" } ] },
            { "id": "manager", "components": [ { "type": "GameManager",
                "config": { "asset": "data/config", "component": "Config" }, )" +
                                                  pool + R"(
                "levels": [ { "asset": "levels/guard_room", "component": "Level" } ] } ] },
            { "id": "draw", "components": [ { "type": "DrawLine",
                "trail": { "ref": "draw/trail" } } ] },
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
            engine::SceneLoader(assets).Load("scenes/guard_scene.json");
        ASSERT_TRUE(loaded.has_value()) << FirstError();
        scene = std::move(*loaded);
        controller = scene.Find("controller")->GetComponent<GameController>();
        // The controller builds the level a tenth of a second after its first
        // frame; the guard's first frame follows on the next.
        while (!controller->level) {
            StepFrames(1);
        }
        StepFrames(1);
        controller->TapToPlay();
        guard = controller->level->GetComponentInChildren<Enemy>();
        ASSERT_NE(guard, nullptr);
        for (const engine::Handle<Player>& player : controller->level->players) {
            this->characters.push_back(player.Get());
        }
    }

    // Walks the character in a straight line from where it stands to `to`.
    static void Walk(Player& character, engine::Vector3 to) {
        const std::vector<engine::Vector3> route{character.transform()->position(), to};
        character.DrawLine(route, route);
    }

    // Steps frames until `done` holds; false when it did not within `seconds`.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        const float end = engine::Time::time() + seconds;
        while (!done()) {
            if (engine::Time::time() > end) {
                return false;
            }
            StepFrames(1);
        }
        return true;
    }

    static int Count(const engine::Animator& animator, int trigger) {
        const std::vector<int>& received = animator.receivedTriggers();
        return static_cast<int>(std::count(received.begin(), received.end(), trigger));
    }

    // Bullets handed out and not yet given back.
    std::vector<engine::SceneObject*> BulletsInFlight() const {
        std::vector<engine::SceneObject*> bullets;
        for (engine::SceneObject* object : world.RootObjects()) {
            if (object->activeSelf() && object->name().starts_with("Bullet")) {
                bullets.push_back(object);
            }
        }
        return bullets;
    }

    // The shipped assassin also kills through its reach; switched off, only
    // the guard's own body volume can see it. Other kinds carry none.
    static void WithoutReach(Player& character) {
        if (auto* reach = character.animator->GetComponent<engine::SphereCollider>()) {
            reach->SetEnabled(false);
        }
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
    Enemy* guard = nullptr;
    std::vector<Player*> characters;
};
