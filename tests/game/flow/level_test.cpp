#include <gtest/gtest.h>

#include "tests/game/flow/flow_fixture.h"

namespace {

using LevelTest = FlowFixture;

TEST_F(LevelTest, ALevelSetsTheCameraBackgroundOnItsFirstFrame) {
    manager->PlayerProfile.Level = 1;
    StepFrames(1 + kRebuildFrames);
    ASSERT_TRUE(controller->level);
    EXPECT_NE(camera->backgroundColor, TemplateColor(1));
    StepFrames(1);
    EXPECT_EQ(camera->backgroundColor, TemplateColor(1));

    controller->Next();
    StepFrames(kRebuildFrames + 1);
    EXPECT_EQ(camera->backgroundColor, TemplateColor(2));
}

TEST_F(LevelTest, WinMakesEveryListedCharacterOfTheInstanceDance) {
    BuildFirstLevel();
    Level& level = *CurrentLevel();
    ASSERT_EQ(level.players.size(), 2u);
    for (const engine::Handle<Player>& player : level.players) {
        ASSERT_TRUE(player->transform()->IsChildOf(*level.transform()))
            << "the instance lists its own characters, not the template's";
    }

    level.Win();
    for (const engine::Handle<Player>& player : level.players) {
        EXPECT_TRUE(Danced(*player)) << player->name();
    }
}

TEST_F(LevelTest, GetPlayerListsTheActiveCharactersInHierarchyOrder) {
    BuildFirstLevel();
    Level& level = *CurrentLevel();
    engine::SceneObject* group = engine::SceneObject::Create("Group");
    group->transform()->SetParent(level.transform());
    engine::SceneObject* worker = engine::SceneObject::Create("Worker");
    worker->transform()->SetParent(group->transform());
    Player* nested = worker->AddComponent<Player>();
    const engine::Handle<Player> first = level.players[0];
    const engine::Handle<Player> second = level.players[1];
    second->sceneObject()->SetActive(false);

    level.GetPlayer();

    ASSERT_EQ(level.players.size(), 2u);
    EXPECT_EQ(level.players[0], first);
    EXPECT_EQ(level.players[1].Get(), nested);
}

}  // namespace
