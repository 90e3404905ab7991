/*
 * Steps a GameController through building, ending and rebuilding levels, and checks the scene, the
 * screens, the observers and the profile along the way. The shared fixture supplies the
 * controller, its manager, the path drawing, the home and end screens and the log. Retry, Next and
 * Previous remove the old level and ask for a new one, which comes after a pause of kRebuildFrames
 * frames, so a test has to step that far before it looks at the level. EndGame likewise decides at
 * once but shows its screen three seconds later, and a rebuild in between cancels that screen.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/flow/flow_fixture.h"

namespace {

using GameControllerTest = FlowFixture;

// Looks at the animator that PlayerType picks and at no other, and counts repeats, so a trigger
// sent twice gives 2.
int CountOf(const Player& player, int trigger) {
    const std::vector<int>& received =
        player.allanimator[static_cast<std::size_t>(player.PlayerType)]->receivedTriggers();
    return static_cast<int>(std::count(received.begin(), received.end(), trigger));
}

TEST_F(GameControllerTest, TheFirstBuildWaitsATenthOfASecondThenShowsTheHomeScreen) {
    // Drawing is switched on by hand, so finding it off below shows that the build turned it off.
    drawLine->SetEnabled(true);
    // The first build comes one frame later than a rebuild, which is there after exactly
    // kRebuildFrames frames.
    StepFrames(kRebuildFrames);
    EXPECT_FALSE(controller->level);
    EXPECT_EQ(LevelsInScene(), 0u);
    EXPECT_FALSE(home->IsVisible());

    StepFrames(1);
    ASSERT_TRUE(controller->level);
    EXPECT_EQ(BuiltTemplate(), 0);
    EXPECT_EQ(LevelsInScene(), 1u);
    EXPECT_FALSE(drawLine->enabled());
    EXPECT_TRUE(home->IsVisible());
}

TEST_F(GameControllerTest, ARebuildRemovesTheOldLevelAtOnceAndBuildsTheNewOneAfterThePause) {
    BuildFirstLevel();
    const engine::Handle<Level> old = controller->level;
    // The id is read now because the old level can no longer be asked once Retry has destroyed it.
    const int oldId = old->GetInstanceID();

    controller->Retry();
    // No frame has passed yet, so Retry itself removed the level and emptied the handle.
    EXPECT_FALSE(old);
    StepFrames(kRebuildFrames - 1);
    EXPECT_EQ(LevelsInScene(), 0u);

    StepFrames(1);
    ASSERT_TRUE(controller->level);
    EXPECT_NE(CurrentLevel()->GetInstanceID(), oldId);
    EXPECT_EQ(LevelsInScene(), 1u);
}

// One move of the level index: start is the profile's index before the first build, index the one
// expected after the step, and built the place in the template list that index should pick.
struct IndexCase {
    std::string name;
    int start;
    // Holds a pointer to a member function; calling it with the controller runs that member on it.
    std::function<void(GameController&)> step;
    int index;
    int built;
};

void PrintTo(const IndexCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelIndexTest : public FlowFixture, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(LevelIndexTest, MovesTheIndexAndBuildsTheTemplateItPicks) {
    const IndexCase& c = GetParam();
    // Has to be set before the first build, which picks its template by this index.
    manager->PlayerProfile.Level = c.start;
    BuildFirstLevel();

    c.step(*controller);
    StepFrames(kRebuildFrames);

    EXPECT_EQ(LevelIndex(), c.index);
    ASSERT_TRUE(controller->level);
    EXPECT_EQ(BuiltTemplate(), c.built);
    EXPECT_EQ(LevelsInScene(), 1u);
}

// The index counts on without a limit and the template is its remainder by the three in the list:
// Next from 2 gives 3 and builds 3 % 3 = 0, and Next from 4 gives 5 and builds 5 % 3 = 2. Going
// down stops at 0.
INSTANTIATE_TEST_SUITE_P(
    NextPreviousRetry, LevelIndexTest,
    ::testing::Values(IndexCase{"NextAfterTheLastWrapsToTheFirst", 2, &GameController::Next, 3, 0},
                      IndexCase{"NextKeepsCountingPastTheList", 4, &GameController::Next, 5, 2},
                      IndexCase{"PreviousAtZeroStaysAtZero", 0, &GameController::Previous, 0, 0},
                      IndexCase{"PreviousLowersTheIndex", 2, &GameController::Previous, 1, 1},
                      IndexCase{"RetryKeepsTheIndex", 1, &GameController::Retry, 1, 1}),
    [](const ::testing::TestParamInfo<IndexCase>& test) { return test.param.name; });

TEST_F(GameControllerTest, TwoRebuildsWithinThePauseLeaveOneLevel) {
    BuildFirstLevel();
    controller->Retry();
    StepFrames(2);
    // Comes while the rebuild asked for by Retry is still pending and has to replace it; if both
    // ran, two levels would stand in the scene. Retry left the index at 0, so Next makes it 1.
    controller->Next();
    StepFrames(kRebuildFrames);

    EXPECT_EQ(LevelsInScene(), 1u);
    EXPECT_EQ(BuiltTemplate(), 1);
}

TEST_F(GameControllerTest, TapToPlayArmsPathDrawing) {
    BuildFirstLevel();
    controller->TapToPlay();
    EXPECT_TRUE(drawLine->enabled());
}

TEST_F(GameControllerTest, ALossMakesEveryCharacterDanceAndShowsTheFailPanelThreeSecondsLater) {
    BuildFirstLevel();
    controller->TapToPlay();

    controller->EndGame(false);
    EXPECT_FALSE(drawLine->enabled());
    // Stops here on any other count, as the loop below would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(CurrentLevel()->players.size(), 2u);
    for (const engine::Handle<Player>& player : CurrentLevel()->players) {
        EXPECT_TRUE(Danced(*player)) << player->name();
    }

    // One frame short of three seconds, so the next single frame is the one that shows the panel.
    StepSeconds(3.0f - 1.0f / 60.0f);
    EXPECT_FALSE(end->IsVisible());
    StepFrames(1);
    EXPECT_TRUE(end->IsVisible());
    EXPECT_TRUE(end->fail->activeSelf());
    EXPECT_FALSE(end->win->activeSelf());
}

TEST_F(GameControllerTest, TheFirstEndGameDecidesAndALaterOneChangesNothing) {
    BuildFirstLevel();
    controller->EndGame(true);
    EXPECT_TRUE(controller->isGameOver());
    StepSeconds(1.0f);
    controller->EndGame(false);

    // Three seconds after the first call, when the win screen is due.
    StepSeconds(2.0f);
    EXPECT_TRUE(end->IsVisible());
    EXPECT_TRUE(end->win->activeSelf());
    // Six seconds after the first call, well past the fourth, when a screen started by the second
    // call would have appeared.
    StepSeconds(3.0f);
    EXPECT_TRUE(end->win->activeSelf());
    EXPECT_FALSE(end->fail->activeSelf());
    for (const engine::Handle<Player>& player : CurrentLevel()->players) {
        EXPECT_EQ(CountOf(*player, AnimatorParamater::Dance), 1) << player->name();
    }
}

TEST_F(GameControllerTest, OnlyTheDecidingEndGameTellsItsObserversUntilTheNextBuild) {
    BuildFirstLevel();
    std::vector<bool> outcomes;
    controller->onEndGame.Subscribe([&outcomes](bool iswin) { outcomes.push_back(iswin); });

    controller->EndGame(true);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    controller->EndGame(false);
    EXPECT_EQ(outcomes, std::vector<bool>{true});

    controller->Retry();
    // The outcome is cleared by Retry itself, before the new level exists.
    EXPECT_FALSE(controller->isGameOver());
    StepFrames(kRebuildFrames + 1);
    controller->EndGame(false);
    // The same subscription hears the second outcome, so it outlives the rebuild. The extra
    // parentheses keep the macro from splitting its arguments at the comma in the braces.
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

TEST_F(GameControllerTest, ARebuildDuringTheWaitStopsThePendingEndScreen) {
    BuildFirstLevel();
    controller->EndGame(true);
    StepSeconds(1.0f);
    controller->Retry();

    // Reaches five seconds after the win, two past the time its end screen was due.
    StepSeconds(4.0f);
    EXPECT_FALSE(end->IsVisible());
    EXPECT_TRUE(home->IsVisible());
}

// A scene file may set the controller's level; one that holds the controller
// itself is let go of rather than destroyed with the controller in it.
TEST_F(GameControllerTest, ALevelHoldingTheControllerIsKeptAndAFreshOneBuilt) {
    controller->level = controller->sceneObject()->AddComponent<Level>();
    BuildFirstLevel();
    EXPECT_TRUE(GameController::Instance() == controller);
    EXPECT_FALSE(controller->sceneObject()->IsBeingDestroyed());
    EXPECT_EQ(BuiltTemplate(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GameController: its level 'GameController' holds the controller "
                             "itself, so it is kept, not rebuilt"));
}

TEST_F(GameControllerTest, WithoutLevelTemplatesTheBuildLogsAndStillShowsTheHomeScreen) {
    manager->levels.clear();
    BuildFirstLevel();

    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "GameManager has no level templates to build"));
    // The missing level does not stop the build from going on to the home screen.
    EXPECT_FALSE(controller->level);
    EXPECT_TRUE(home->IsVisible());
}

}  // namespace

namespace {

TEST_F(GameControllerTest, NotesInTheProfileEachLevelBuiltAndOnlyTheLevelsWon) {
    std::vector<ProfileChange> changes;
    manager->onProfileChanged.Subscribe([&](ProfileChange change) { changes.push_back(change); });
    // Past the end of the list: the third template, counted on.
    manager->PlayerProfile.Level = kTemplateCount + 2;
    BuildFirstLevel();
    // Index 5 of a list of three picks 5 % 3 = 2, which is level number 3 counted from one, while
    // FurthestLevel keeps the unwrapped 5.
    EXPECT_EQ(controller->levelNumber(), 3);
    EXPECT_EQ(manager->PlayerProfile.FurthestLevel, kTemplateCount + 2);

    controller->EndGame(false);
    EXPECT_TRUE(manager->PlayerProfile.WonLevels.empty());
    controller->Retry();
    StepFrames(kRebuildFrames);
    controller->EndGame(true);
    // The repeated win must add neither a second entry to WonLevels nor a second Won change.
    controller->EndGame(true);

    EXPECT_EQ(manager->PlayerProfile.WonLevels, std::vector<int>{2});
    // The loss between the two builds leaves no change of its own.
    EXPECT_EQ(changes, (std::vector<ProfileChange>{ProfileChange::Built, ProfileChange::Built,
                                                   ProfileChange::Won}));
}

}  // namespace
