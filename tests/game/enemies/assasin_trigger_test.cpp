#include "game/enemies/assasin_trigger.h"

#include <gtest/gtest.h>

#include "game/common/animator_paramater.h"
#include "tests/game/enemies/guard_fixture.h"

namespace {

using AssasinTriggerTest = GuardFixture;

// Just out of reach of the guard's body (its radius 0.4 and a character's 0.65), but within
// the assassin's own reach (its model's sphere, 0.75 once the model is scaled).
TEST_F(AssasinTriggerTest, KillsATouchedGuardWithBloodAndNoAttack) {
    Build(R"("overrides": { "TweenPath": { "waypoints": [ [0, 0, 0] ] } })",
          {{"assassin", {0, 0, -1.1f}}});
    StepFrames(3);

    EXPECT_TRUE(guard->die);
    EXPECT_TRUE(guard->fxBlood->isPlaying());
    EXPECT_EQ(Count(*characters.at(0)->animator, AnimatorParamater::Attack), 0);
}

TEST_F(AssasinTriggerTest, OnlyTheAssassinsModelReaches) {
    Build(R"("overrides": { "TweenPath": { "waypoints": [ [0, 0, 0] ] } })",
          {{"thief", {0, 0, -1.1f}}, {"worker", {-1.1f, 0, 0}}});
    StepFrames(3);

    EXPECT_FALSE(guard->die);
}

}  // namespace
