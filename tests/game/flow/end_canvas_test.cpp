/*
 * Checks that the end screen shows exactly one of its two panels and that its buttons lead to the
 * right level. The panel tests need only a bare screen with two child objects. The button tests
 * run the whole flow, where a press hides the screen at once but the level stands only after the
 * rebuild pause, so they step frames before looking at it.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "game/flow/end_canvas.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/game/flow/screen_objects.h"
#include "tests/support/world_fixture.h"

namespace {

class EndCanvasTest : public engine::test::WorldFixture {
protected:
    EndCanvasTest() {
        screen->win = engine::SceneObject::Create("Win");
        screen->fail = engine::SceneObject::Create("Fail");
        screen->win->transform()->SetParent(screen->transform());
        screen->fail->transform()->SetParent(screen->transform());
    }

    // Initialised before the constructor's body runs, although declared below it, so the panels
    // can be attached there.
    EndCanvas* screen = MakeScreen<EndCanvas>("End");
};

struct PanelCase {
    bool iswin;
    bool winBefore;
    bool failBefore;
};

void PrintTo(const PanelCase& c, std::ostream* out) {
    *out << (c.iswin ? "win" : "fail") << " with win " << (c.winBefore ? "on" : "off")
         << " and fail " << (c.failBefore ? "on" : "off") << " before";
}

class SetInforTest : public EndCanvasTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(SetInforTest, LeavesExactlyTheOutcomesPanelActiveAndShows) {
    const PanelCase c = GetParam();
    screen->win->SetActive(c.winBefore);
    screen->fail->SetActive(c.failBefore);

    screen->SetInfor(c.iswin);

    EXPECT_EQ(screen->win->activeSelf(), c.iswin);
    EXPECT_EQ(screen->fail->activeSelf(), !c.iswin);
    EXPECT_TRUE(screen->IsVisible());
}

// For each outcome: neither panel on, only the wrong one on, and both on. The state that is
// already right is left out.
INSTANTIATE_TEST_SUITE_P(
    WhateverWasActiveBefore, SetInforTest,
    ::testing::Values(PanelCase{true, false, false}, PanelCase{true, false, true},
                      PanelCase{true, true, true}, PanelCase{false, true, false},
                      PanelCase{false, true, true}, PanelCase{false, false, false}));

TEST_F(EndCanvasTest, ASecondSetInforSwitchesThePanelsOfTheShownScreen) {
    screen->SetInfor(true);
    StepSeconds(1.0f);
    screen->SetInfor(false);

    EXPECT_FALSE(screen->win->activeSelf());
    EXPECT_TRUE(screen->fail->activeSelf());
    EXPECT_TRUE(screen->IsVisible());
}

using EndCanvasButtonsTest = FlowFixture;

TEST_F(EndCanvasButtonsTest, RetryKeepsTheLevelAndNextMovesOnBothHidingTheScreen) {
    manager->PlayerProfile.Level = 1;
    BuildFirstLevel();
    end->SetInfor(false);
    StepSeconds(1.0f);

    end->Retry();
    EXPECT_FALSE(end->IsVisible());
    StepFrames(kRebuildFrames);
    EXPECT_EQ(LevelIndex(), 1);
    EXPECT_EQ(BuiltTemplate(), 1);
    EXPECT_TRUE(home->IsVisible()) << "the rebuild brings the home screen back";

    end->SetInfor(true);
    StepSeconds(1.0f);
    end->Next();
    EXPECT_FALSE(end->IsVisible());
    StepFrames(kRebuildFrames);
    EXPECT_EQ(LevelIndex(), 2);
    EXPECT_EQ(BuiltTemplate(), 2);
}

TEST_F(EndCanvasButtonsTest, ButtonsDoNothingOnceTheScreenHasBegunToHide) {
    BuildFirstLevel();
    end->SetInfor(true);
    StepSeconds(1.0f);

    end->Next();
    // One frame into the hide animation the object is still active, so the next two calls really
    // reach a screen on its way out.
    StepFrames(1);
    ASSERT_TRUE(end->UiElement()->isAnimating()) << "still on its way out";
    end->Next();
    end->Retry();
    StepFrames(kRebuildFrames);
    EXPECT_EQ(LevelIndex(), 1) << "a second tap must not skip a level";
    EXPECT_EQ(BuiltTemplate(), 1);
    EXPECT_EQ(LevelsInScene(), 1u);

    end->SetInfor(false);
    StepSeconds(1.0f);
    // The reverse order: Retry counts and keeps index 1, and the Next after it must not raise it
    // to 2.
    end->Retry();
    end->Next();
    StepFrames(kRebuildFrames);
    EXPECT_EQ(LevelIndex(), 1);
    EXPECT_EQ(BuiltTemplate(), 1);
}

}  // namespace
