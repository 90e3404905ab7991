#include "app/solver/plan_game.h"

#include <gtest/gtest.h>

#include "app/solver/floor_map.h"
#include "tests/app/solver/surveyed_level.h"

namespace {

using engine::Vector2;
using Kind = InputScript::Event::Kind;

PlanLeg Leg(int character, int delay, const std::vector<Vector2>& through) {
    PlanLeg leg;
    leg.character = character;
    leg.delay = delay;
    for (const Vector2 point : through) {
        RouteTarget target;
        target.point = point;
        leg.through.push_back(target);
    }
    return leg;
}

// Level 3: the worker switches the fence off from the button in the corner
// and the thief walks through to the safe.
class PlanGameTest : public ::testing::Test {
protected:
    PlanGameTest() : level(3), game(level.session(), level.survey()) {}

    const LevelSurvey& survey() const { return level.survey(); }
    int Worker() const {
        for (int i = 0; i < static_cast<int>(survey().characters().size()); ++i) {
            if (survey().characters()[i].type == PlayerType::Worker) {
                return i;
            }
        }
        return -1;
    }
    Plan Winning() const {
        Plan plan;
        plan.legs.push_back(Leg(Worker(), 240, {Vector2(-3.0f, -5.0f)}));
        plan.legs.push_back(Leg(survey().thief(), 123, {survey().safeButton()}));
        return plan;
    }

    SurveyedLevel level;
    PlanGame game;
};

// What the solver writes is all the runner gets: played again in a fresh
// game that draws, the script must end in the same frame.
TEST_F(PlanGameTest, TheScriptWrittenIsTheGamePlayed) {
    const PlanGame::Result played = game.Play(Winning());
    ASSERT_TRUE(played.drawnAsPlanned);
    ASSERT_EQ(played.outcome.result, ReplayOutcome::Result::Won);

    GameSession runner({SurveyedLevel::Scene(), 0});
    std::string problem;
    ASSERT_TRUE(runner.Load());
    ASSERT_TRUE(runner.ChooseLevel(3, problem)) << problem;
    EXPECT_EQ(runner.Play(played.script, GameSession::DefaultFrames(played.script)),
              played.outcome);
    EXPECT_EQ(played.frames, played.outcome.frame) << "a game ends at its win";
}

// One finger: the tap first, then each drawing after the one before is let
// go and its wait, a point a frame, each point far enough from the last for
// path drawing to take it and none crossing a wall.
TEST_F(PlanGameTest, DrawingsFollowOneAnotherAPointAFrameInStepsPathDrawingTakes) {
    const Plan plan = Winning();
    const PlanGame::Result played = game.Play(plan);
    ASSERT_EQ(played.drawings.size(), 2u);
    const std::vector<InputScript::Event>& events = played.script.events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[0].frame, survey().tapFrame());
    EXPECT_EQ(events[1].kind, Kind::Up);

    int expectedPress = survey().firstDrawingFrame() + plan.legs[0].delay;
    level.session().world().MakeCurrent();
    for (std::size_t i = 0; i < played.drawings.size(); ++i) {
        const PlanGame::Drawing& drawing = played.drawings[i];
        EXPECT_EQ(drawing.press, expectedPress) << "drawing " << i;
        EXPECT_EQ(drawing.release - drawing.press, static_cast<int>(drawing.route.size()))
            << "a drag a frame, then the release";
        for (std::size_t p = 2; p < drawing.route.size(); ++p) {
            EXPECT_GT(Vector2::Distance(drawing.route[p - 1], drawing.route[p]), 0.5f);
            EXPECT_FALSE(FloorMap::CrossesWall(drawing.route[p - 1], drawing.route[p]));
        }
        if (i + 1 < played.drawings.size()) {
            expectedPress = drawing.release + 1 + plan.legs[i + 1].delay;
        }
    }
    EXPECT_EQ(played.drawings.back().route.back(), survey().safeButton());
}

// The thief alone walks into the fence: the game stops at the loss, and the
// state it was in as the last drawing began is kept for the search.
TEST_F(PlanGameTest, ALostGameStopsAtItsLossAndKeepsTheStateBeforeTheLastDrawing) {
    Plan plan;
    plan.legs.push_back(Leg(survey().thief(), 0, {survey().safeButton()}));
    const PlanGame::Result played = game.Play(plan);
    ASSERT_EQ(played.outcome.result, ReplayOutcome::Result::Lost);
    EXPECT_EQ(played.frames, played.outcome.frame);
    ASSERT_TRUE(played.beforeLast.has_value());
    EXPECT_EQ(played.beforeLast->guardsDown, 0u);
    EXPECT_EQ(played.beforeLast->places.size(), survey().characters().size());
    EXPECT_GT(played.closest, 0.0f);
}

// A drawing for a character the level does not have spoils the plan.
TEST_F(PlanGameTest, ADrawingForNoCharacterIsNotDrawnAsPlanned) {
    Plan plan;
    plan.legs.push_back(Leg(7, 0, {survey().safeButton()}));
    const PlanGame::Result played = game.Play(plan);
    EXPECT_FALSE(played.drawnAsPlanned);
    EXPECT_TRUE(played.drawings.empty());
}

}  // namespace
