#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
#include "tests/game/flow/managers_fixture.h"

// The game's managers (ManagersFixture) around one level holding the shipped
// guard prefab and shipped characters, built by the controller as in the game. The floor is
// open (no walls), so a cone is its full arc. `Build` takes the guard's
// instance fields (position, overrides) and the level's characters.
class GuardFixture : public ManagersFixture {
protected:
    struct Character {
        std::string prefab;
        engine::Vector3 position;
    };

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
        ASSERT_TRUE(
            LoadManagersScene({.level = "levels/guard_room", .withPool = withPool, .objects = R"(
            { "id": "floor", "layer": 10, "position": [0, -0.5, 0],
              "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] },
            { "id": "pools", "components": [ { "type": "FastPoolManager" } ] })"}))
            << FirstError();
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

    Enemy* guard = nullptr;
    std::vector<Player*> characters;
};
