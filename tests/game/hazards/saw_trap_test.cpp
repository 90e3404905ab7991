/*
 * Steps a small level frame by frame to check how a saw starts, keeps running and kills. In the
 * first test a worker walks over a wired button while the blade's local x is read: opening puts
 * the blade at its start marker and adds a run, closing leaves the run going. The second test has
 * no button; its saw is open from the start and meets a thief and a guard.
 */
#include "game/hazards/saw_trap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/hazards/trap_button.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace {

using engine::Vector3;

class SawTrapTest : public HazardFixture {
protected:
    float BladeX() const { return Object("saw/blade")->transform()->localPosition().x; }
};

// Markers at local x -2 and 2, run at 2 units a second: two seconds a leg.
TEST_F(SawTrapTest, TheFirstPressStartsTheRunTheSecondLeavesItTheThirdAddsASecondRun) {
    ASSERT_NO_FATAL_FAILURE(
        BuildLevel(Piece("worker", "worker", "[0, 0, 0]") + ", " +
                       Button("button", "[3, 0, 0]", "Laser", {"saw/blade/SawTrap"}) + ", " +
                       Piece("saw", "saw", "[0, 0, 10]", R"("blade/SawTrap": { "isOpen": false })"),
                   {"worker"}));
    Player& worker = *Part<Player>("worker");
    const TrapButton& button = *Part<TrapButton>("button");
    engine::Transform& blade = *Object("saw/blade")->transform();
    // The middle is neither end of the run, so standing still at 0 and the jump to -2 can be told
    // apart.
    blade.SetLocalPosition({0, 0, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(BladeX(), 0.0f) << "a closed saw stands";

    Walk(worker, {{6, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return button.isOpen; }));
    EXPECT_LT(BladeX(), -1.9f) << "jumped to start";
    float least = BladeX();
    float most = BladeX();
    for (int frame = 0; frame < 270; ++frame) {
        StepFrames(1);
        least = std::min(least, BladeX());
        most = std::max(most, BladeX());
        // The minimum still holds the -2 read at the start of the run. It is restarted here, or
        // the check for the way back would pass without any return.
        if (frame == 150) {
            EXPECT_NEAR(most, 2.0f, 1e-3f) << "reached the end";
            least = BladeX();
        }
    }
    EXPECT_NEAR(least, -2.0f, 0.1f) << "and came back";

    Walk(worker, {{0, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return !button.isOpen; }));
    const float atClose = BladeX();
    StepFrames(10);
    EXPECT_NE(BladeX(), atClose) << "closing does not stop the saw";

    StepSeconds(1.5f);
    Walk(worker, {{6, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return button.isOpen; }));
    EXPECT_LT(BladeX(), -1.9f) << "back at start";
    // Kill returns how many tweens it ended on the blade, so 2 shows the first run was still
    // alive.
    EXPECT_EQ(engine::Tween::Kill(blade), 2) << "a second run beside the first";
}

TEST_F(SawTrapTest, ASawOpenFromTheStartRunsIntoCharactersAndGuardsAndKillsThemBySaw) {
    ASSERT_NO_FATAL_FAILURE(
        BuildLevel(Piece("saw", "saw", "[0, 0, 10]", R"("blade/SawTrap": { "isOpen": true })") +
                       ", " + Piece("thief", "thief", "[2.3, 0, 10]"),
                   {"thief"}));
    const Player& thief = *Part<Player>("thief");
    // Thief and guard stand 0.3 beyond the markers at 2 and -2, so the blade meets them at
    // opposite ends of its run.
    GuardStandIn& guard = *MakeGuard({-2.3f, 0, 10});

    ASSERT_TRUE(StepUntil([&] { return Dead(thief); }, 150));
    EXPECT_TRUE(thief.fxblood->isPlaying());
    EXPECT_FALSE(thief.fxspark->isPlaying());
    StepSeconds(2.5f);
    // The blade runs back and forth, so it may pass over the guard again.
    ASSERT_FALSE(guard.deaths.empty());
    for (const DieType death : guard.deaths) {
        EXPECT_EQ(death, DieType::Saw);
    }
}

}  // namespace
