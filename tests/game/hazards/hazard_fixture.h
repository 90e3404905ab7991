#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/common/animator_paramater.h"
#include "game/common/ihuman.h"
#include "game/common/scene_constants.h"
#include "game/flow/end_canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"
#include "game/player/player.h"
#include "tests/game/flow/managers_fixture.h"

// Whatever a guard is to a hazard: a collider tagged "Enemy" with something
// that can die. It records how it died and nothing else.
class GuardStandIn : public engine::Behaviour, public Ihuman {
public:
    void Die(DieType dieType) override { deaths.push_back(dieType); }
    std::vector<DieType> deaths;
};

// The game's managers and screens (ManagersFixture) around one level built from
// the shipped characters and hazard prefabs, laid out by each test. The
// controller builds the level as in the game, so the characters have their
// walking speed and a death or the safe ends the game. Characters walk with
// DrawLine, the call a drawn route ends in.
class HazardFixture : public ManagersFixture {
protected:
    static constexpr float kSpeed = 4.0f;

    // `objects`: the level's objects as JSON, each a child of "room";
    // `players`: the ids of its characters.
    void BuildLevel(const std::string& objects, const std::vector<std::string>& players) {
        std::ostringstream list;
        for (std::size_t i = 0; i < players.size(); ++i) {
            list << (i ? ", " : "") << R"({ "ref": ")" << players[i] << R"(" })";
        }
        assets.Set("data/hazard_config.json", R"({ "format": 1, "objects": [
            { "id": "config", "components": [ { "type": "Config", "speedplayer": 4 } ] } ] })");
        assets.Set("levels/hazard_room.json",
                   R"({ "format": 1, "objects": [ { "id": "room", "name": "Room",
                       "components": [ { "type": "Level", "players": [ )" +
                       list.str() + " ] } ] }, " + objects + " ] }");
        ASSERT_TRUE(
            LoadManagersScene({.level = "levels/hazard_room", .config = "data/hazard_config"}))
            << FirstError();
        endCanvas = scene.Find("end")->GetComponent<EndCanvas>();
        // The controller builds on its first frame and the level stands a
        // tenth of a second later; its parts have their first frame next.
        StepFrames(7);
        ASSERT_TRUE(controller->level) << FirstError();
        StepFrames(1);
    }

    // One instance of a shipped prefab in the level, named after its id;
    // `overrides` is the body of its "overrides" object.
    static std::string Piece(const std::string& id, const std::string& prefab,
                             const std::string& position, const std::string& overrides = "") {
        return R"({ "id": ")" + id + R"(", "name": ")" + id +
               R"(", "parent": "room", "prefab": "prefabs/)" + prefab + R"(", "position": )" +
               position + R"(, "overrides": { )" + overrides + " } }";
    }
    // A button of `triggerType` wired to the traps, given as "id/Type" pairs.
    static std::string Button(const std::string& id, const std::string& position,
                              const std::string& triggerType, const std::vector<std::string>& traps,
                              bool pressed = false) {
        std::string wiring;
        for (const std::string& trap : traps) {
            const std::size_t slash = trap.rfind('/');
            wiring += (wiring.empty() ? "" : ", ") + std::string(R"({ "ref": ")") +
                      trap.substr(0, slash) + R"(", "component": ")" + trap.substr(slash + 1) +
                      R"(" })";
        }
        return Piece(id, "button", position,
                     R"("TrapButton": { "triggerType": ")" + triggerType + R"(", "isOpen": )" +
                         (pressed ? "true" : "false") + R"(, "traps": [ )" + wiring + " ] }");
    }

    // A part of the level by its path of names below the level's root.
    engine::SceneObject* Object(std::string_view path) const {
        const engine::Transform* at = controller->level->transform();
        while (at != nullptr && !path.empty()) {
            const std::size_t slash = path.find('/');
            at = at->Find(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        EXPECT_NE(at, nullptr) << "no part " << path;
        return at != nullptr ? at->sceneObject() : nullptr;
    }
    template <class T>
    T* Part(std::string_view path) const {
        engine::SceneObject* object = Object(path);
        T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // Starts a walk from where the character stands through `points`.
    static void Walk(Player& player, std::vector<engine::Vector3> points) {
        points.insert(points.begin(), player.transform()->position());
        player.DrawLine(points, points);
    }
    // Steps one frame at a time until `done` holds; false if it never did
    // within `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            StepFrames(1);
        }
        return done();
    }

    // A guard stand-in at `position`, tagged and layered as guards are.
    GuardStandIn* MakeGuard(engine::Vector3 position, std::string tag = "Enemy") {
        engine::SceneObject* object = engine::SceneObject::Create("Guard");
        object->SetTag(std::move(tag));
        object->SetLayer(SceneConstants::Layers::Enemy);
        object->transform()->SetPosition(position);
        auto* body = object->AddComponent<engine::CapsuleCollider>();
        body->center = {0.0f, 0.9f, 0.0f};
        body->radius = 0.35f;
        body->height = 1.8f;
        return object->AddComponent<GuardStandIn>();
    }

    static int Count(const Player& player, int trigger) {
        const std::vector<int>& received = player.animator->receivedTriggers();
        return static_cast<int>(std::count(received.begin(), received.end(), trigger));
    }
    static bool Dead(const Player& player) { return Count(player, AnimatorParamater::Die) > 0; }

    EndCanvas* endCanvas = nullptr;
};
