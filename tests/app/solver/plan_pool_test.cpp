#include "app/solver/plan_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/solver/plan_search.h"
#include "tests/app/solver/surveyed_level.h"

namespace {

// Each thread plays in a session of its own: a batch shared out over three
// threads gives each plan the game one thread gives it, in the batch's order.
TEST(PlanPoolTest, ThreeThreadsGiveEachPlanTheGameOneThreadGivesIt) {
    SurveyedLevel level(12);
    GameSession::Options options = SurveyedLevel::Options();
    options.prepared = level.session().PrepareScene();
    ASSERT_NE(options.prepared, nullptr);
    const std::vector<Plan> plans = PlanSearch(level.survey(), 5).Propose(24);

    PlanPool alone(1, options, 12, level.survey());
    PlanPool together(3, options, 12, level.survey());
    const std::vector<PlanGame::Result> one = alone.Play(plans);
    int waits = 0;
    const std::vector<PlanGame::Result> three = together.Play(plans, [&] { ++waits; });
    ASSERT_EQ(one.size(), plans.size());
    ASSERT_EQ(three.size(), plans.size());
    std::int64_t frames = 0;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        EXPECT_EQ(three[i].outcome, one[i].outcome) << "plan " << i;
        EXPECT_EQ(three[i].frames, one[i].frames) << "plan " << i;
        EXPECT_EQ(three[i].script.Text(), one[i].script.Text()) << "plan " << i;
        frames += one[i].frames;
    }
    EXPECT_GT(waits, 0);
    EXPECT_EQ(alone.frames(), frames);
    EXPECT_EQ(together.played(), static_cast<std::int64_t>(plans.size()));
    EXPECT_EQ(together.threadCount(), 3);
}

}  // namespace
