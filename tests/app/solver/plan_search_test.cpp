#include "app/solver/plan_search.h"

#include <gtest/gtest.h>

#include "tests/app/solver/surveyed_level.h"

namespace {

class PlanSearchTest : public ::testing::Test {
protected:
    PlanSearchTest() : level(12) {}

    const LevelSurvey& survey() const { return level.survey(); }

    SurveyedLevel level;
};

TEST_F(PlanSearchTest, ASeedProposesTheSamePlansEveryTimeAndAnotherSeedOthers) {
    PlanSearch first(survey(), 7);
    PlanSearch again(survey(), 7);
    PlanSearch other(survey(), 8);
    std::string a;
    std::string b;
    std::string c;
    for (const Plan& plan : first.Propose(50)) {
        a += plan.Describe(survey()) + "--\n";
    }
    for (const Plan& plan : again.Propose(50)) {
        b += plan.Describe(survey()) + "--\n";
    }
    for (const Plan& plan : other.Propose(50)) {
        c += plan.Describe(survey()) + "--\n";
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// Every plan ends with the thief's drawing to the safe's button, after at
// most one drawing more than the state it goes on from.
TEST_F(PlanSearchTest, EveryPlanEndsWithTheThiefGoingToTheSafesButton) {
    PlanSearch search(survey(), 1);
    for (const Plan& plan : search.Propose(100)) {
        ASSERT_FALSE(plan.legs.empty());
        ASSERT_LE(plan.legs.size(), 2u);
        EXPECT_EQ(plan.legs.back().character, survey().thief());
        EXPECT_EQ(plan.legs.back().through.back().point, survey().safeButton());
        for (const PlanLeg& leg : plan.legs) {
            EXPECT_GE(leg.delay, 0);
            EXPECT_LT(leg.character, static_cast<int>(survey().characters().size()));
        }
    }
}

// A game that reached a new state before its last drawing makes that state
// somewhere to go on from: later plans begin with the drawings that led
// there. A game whose drawings did not all go as planned teaches nothing.
TEST_F(PlanSearchTest, ANewStateReachedIsGoneOnFromWithTheDrawingsThatLedThere) {
    PlanSearch search(survey(), 3);
    const std::size_t before = search.stateCount();
    std::vector<Plan> plans = search.Propose(2);
    plans[0].legs.insert(plans[0].legs.begin(), PlanLeg{0, 5, {RouteTarget{}}});
    plans[1].legs.insert(plans[1].legs.begin(), PlanLeg{0, 9, {RouteTarget{}}});
    std::vector<PlanGame::Result> games(2);
    for (std::size_t i = 0; i < games.size(); ++i) {
        games[i].beforeLast = LevelState{1, 0, {std::pair{4, 5}, std::nullopt}};
        games[i].drawings.resize(plans[i].legs.size());
        games[i].closest = 2.5f;
    }
    games[1].drawnAsPlanned = false;
    search.Learn(plans, games);
    EXPECT_EQ(search.stateCount(), before + 1);
    EXPECT_EQ(search.closest(), 2.5f);

    int goneOn = 0;
    for (const Plan& plan : search.Propose(200)) {
        goneOn += plan.legs.size() >= 2 && plan.legs[0].delay == 5 ? 1 : 0;
        EXPECT_FALSE(plan.legs.size() >= 2 && plan.legs[0].delay == 9 &&
                     plan.legs[0].through[0].point == engine::Vector2())
            << "a spoilt game was learnt from";
    }
    EXPECT_GT(goneOn, 20);
}

}  // namespace
