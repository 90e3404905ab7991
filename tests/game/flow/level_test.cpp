/*
 * Checks a built level through the shared fixture: its camera background, the goal text on the
 * HUD, the dance on a win and the refreshed list of characters. The controller builds instances
 * from the manager's templates, so a template is edited before the build. Next and Previous
 * replace the instance, and the tests step kRebuildFrames plus one frame before they read the
 * result.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/flow/goal_text.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

using LevelTest = FlowFixture;

TEST_F(LevelTest, ALevelSetsTheCameraBackgroundOnItsFirstFrame) {
    manager->PlayerProfile.Level = 1;
    StepFrames(1 + kRebuildFrames);
    ASSERT_TRUE(controller->level);
    // The level exists by now but has not had its own first frame, so the camera still shows
    // another colour; the single step below is what sets it.
    EXPECT_NE(camera->backgroundColor, TemplateColor(1));
    StepFrames(1);
    EXPECT_EQ(camera->backgroundColor, TemplateColor(1));

    controller->Next();
    StepFrames(kRebuildFrames + 1);
    EXPECT_EQ(camera->backgroundColor, TemplateColor(2));
}

// The goal shown is the built level's, and follows every rebuild; the
// templates' goals are written into their copies' field only.
TEST_F(LevelTest, TheGoalTextShowsTheGoalOfTheLevelBeingPlayed) {
    const char* goals[] = {"Get the thief to the safe", "", "Take out the guard"};
    for (int i = 0; i < kTemplateCount; ++i) {
        manager->levels[static_cast<std::size_t>(i)]->goal = goals[i];
    }
    engine::SceneObject* hud = engine::SceneObject::Create("Goal");
    engine::Text* text = hud->AddComponent<engine::Text>();
    // Matches none of the goals, so the first check passes only if GoalText has written to the
    // text.
    text->text = "before any level";
    hud->AddComponent<GoalText>()->text = text;

    BuildFirstLevel();
    EXPECT_EQ(text->text, "Get the thief to the safe");
    controller->Next();
    StepFrames(kRebuildFrames + 1);
    EXPECT_EQ(text->text, "");
    controller->Next();
    StepFrames(kRebuildFrames + 1);
    EXPECT_EQ(text->text, "Take out the guard");
    controller->Previous();
    StepFrames(kRebuildFrames + 1);
    EXPECT_EQ(text->text, "");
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
    // With one character switched off and another added two steps below the root, the refreshed
    // list must drop the first kind and search through the group to find the second, which keeps
    // the count at 2.
    second->sceneObject()->SetActive(false);

    level.GetPlayer();

    ASSERT_EQ(level.players.size(), 2u);
    EXPECT_EQ(level.players[0], first);
    EXPECT_EQ(level.players[1].Get(), nested);
}

}  // namespace
