#pragma once

#include <string>
#include <vector>

#include "app/session/scene_types.h"
#include "engine/math/color.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/spawn_scope.h"
#include "game/common/animator_paramater.h"
#include "game/common/player_type.h"
#include "game/flow/end_canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/home_canvas.h"
#include "game/flow/level.h"
#include "game/flow/ui_main_manager.h"
#include "game/player/draw_line.h"
#include "game/player/player.h"
#include "tests/game/flow/screen_objects.h"
#include "tests/support/world_fixture.h"

// The game scene built in code: a main camera, the three managers, path
// drawing, both screens and three level templates ("Level 0" to "Level 2")
// of two characters each, every template with its own camera colour. It all
// wakes together, as a loaded scene does; the first frame starts the first
// level build.
class FlowFixture : public engine::test::WorldFixture {
protected:
    static constexpr int kTemplateCount = 3;
    // At 60 frames a second the rebuild pause of a tenth of a second ends on
    // the sixth frame after the one that asked for it.
    static constexpr int kRebuildFrames = 6;

    static engine::Color TemplateColor(int index) {
        return engine::Color(0.1f * static_cast<float>(index + 1), 0.2f, 0.3f, 1.0f);
    }

    FlowFixture() {
        RegisterSceneTypes();
        engine::SpawnScope wakeTogether;
        camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->sceneObject()->SetTag("MainCamera");

        manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        for (int i = 0; i < kTemplateCount; ++i) {
            manager->levels.push_back(MakeTemplate(i));
        }

        drawLine = engine::SceneObject::Create("DrawLine")->AddComponent<DrawLine>();
        home = MakeScreen<HomeCanvas>("Home");
        end = MakeScreen<EndCanvas>("End");
        end->win = MakePanel("Win");
        end->fail = MakePanel("Fail");

        ui = engine::SceneObject::Create("UIMainManager")->AddComponent<UIMainManager>();
        ui->HomeCanvas = home;
        ui->EndCanvas = end;
        ui->background =
            engine::SceneObject::Create("Background")->AddComponent<engine::UIElement>();

        controller = engine::SceneObject::Create("GameController")->AddComponent<GameController>();
        controller->drawLine = drawLine;
    }

    // Steps through the first frame and the pause until the first level
    // stands, and through that level's own first frame.
    void BuildFirstLevel() { StepFrames(1 + kRebuildFrames + 1); }

    Level* CurrentLevel() const { return controller->level.Get(); }
    // Which template the current level was copied from, told by its colour;
    // -1 when there is no level or the colour is no template's.
    int BuiltTemplate() const {
        for (int i = 0; i < kTemplateCount; ++i) {
            if (controller->level && controller->level->colorcam == TemplateColor(i)) {
                return i;
            }
        }
        return -1;
    }
    int LevelIndex() const { return manager->PlayerProfile.Level; }
    // Level instances in the scene; templates are never found.
    std::size_t LevelsInScene() const { return engine::Object::FindObjectsOfType<Level>().size(); }
    // Whether the model of the character's kind got the dance trigger.
    static bool Danced(const Player& player) {
        return player.allanimator[static_cast<std::size_t>(player.PlayerType)]->HasReceived(
            AnimatorParamater::Dance);
    }

    engine::Camera* camera = nullptr;
    GameManager* manager = nullptr;
    DrawLine* drawLine = nullptr;
    HomeCanvas* home = nullptr;
    EndCanvas* end = nullptr;
    UIMainManager* ui = nullptr;
    GameController* controller = nullptr;

private:
    static Level* MakeTemplate(int index) {
        engine::SceneObject* root =
            engine::SceneObject::CreateTemplate("Level " + std::to_string(index));
        Level* level = root->AddComponent<Level>();
        level->colorcam = TemplateColor(index);
        level->players.push_back(MakeCharacter("Assassin", PlayerType::Assassin, *root));
        level->players.push_back(MakeCharacter("Thief", PlayerType::Thief, *root));
        return level;
    }

    // A character as its prefab has it: one model per kind, the assassin's
    // shown until the character's first frame picks the one of its kind.
    static Player* MakeCharacter(const char* name, PlayerType type, engine::SceneObject& parent) {
        engine::SceneObject* character = engine::SceneObject::CreateTemplate(name);
        character->transform()->SetParent(parent.transform());
        Player* player = character->AddComponent<Player>();
        player->PlayerType = type;
        player->line = character->AddComponent<engine::LineRenderer>();
        for (const char* model : {"AssassinModel", "ThiefModel", "WorkerModel"}) {
            engine::SceneObject* object = engine::SceneObject::CreateTemplate(model);
            object->transform()->SetParent(character->transform());
            player->allanimator.push_back(object->AddComponent<engine::Animator>());
        }
        player->animator = player->allanimator[0];
        return player;
    }

    engine::SceneObject* MakePanel(const char* name) {
        engine::SceneObject* panel = engine::SceneObject::Create(name);
        panel->transform()->SetParent(end->transform());
        return panel;
    }
};
