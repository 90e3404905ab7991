/*
 * Plays the safe from its opening to the win it brings, both when a thief presses the button and
 * when it is authored open. BuildSafe lays out the level, Won reads the win off the worker's dance
 * trigger, and ExpectTheWin follows the whole sequence. ExpectTheWin steps time itself, so it must
 * be called right after the win is due. The remaining tests cover a safe with no controller and
 * the safe as an obstacle.
 */
#include "game/hazards/door_safe.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/particle_system.h"
#include "game/hazards/trap_button.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace {

using engine::Vector3;

class DoorSafeTest : public HazardFixture {
protected:
    void BuildSafe(bool open) {
        BuildLevel(
            Piece("thief", "thief", "[0, 0, 0]") + ", " + Piece("worker", "worker", "[-5, 0, 0]") +
                ", " + Button("button", "[3, 0, 0]", "DoorSafe", {"safe/DoorSafe"}) + ", " +
                Piece(
                    "safe", "safe", "[0, 0, 10]",
                    std::string(R"("DoorSafe": { "isOpen": )") + (open ? "true" : "false") + " }"),
            {"thief", "worker"});
    }
    bool Won() const { return Count(*Part<Player>("worker"), AnimatorParamater::Dance) > 0; }
    // The win: door turning open, effect, camera set-up, the dance now and
    // the win panel 3 s later.
    void ExpectTheWin() {
        EXPECT_TRUE(Won());
        EXPECT_TRUE(Part<DoorSafe>("safe")->ef->isPlaying());
        EXPECT_TRUE(Object("safe/win_camera")->activeSelf());
        StepSeconds(0.5f);
        const engine::Quaternion open = engine::Quaternion::Euler(DoorSafe::kOpenAngles);
        EXPECT_LT(
            engine::Quaternion::Angle(Object("safe/hinge")->transform()->localRotation(), open),
            0.01f);
        // Together with the 0.5 s above this makes 3.1 s, just past the panel's delay.
        StepSeconds(2.6f);
        EXPECT_TRUE(endCanvas->win->activeSelf());
        EXPECT_FALSE(endCanvas->fail->activeSelf());
        // Counted this late so that a second win, timed from the second press, would have shown up
        // too.
        EXPECT_EQ(Count(*Part<Player>("worker"), AnimatorParamater::Dance), 1) << "won once";
    }
};

TEST_F(DoorSafeTest, TheThiefsDoublePressStillWinsOneSecondAfterTheFirst) {
    ASSERT_NO_FATAL_FAILURE(BuildSafe(false));
    Player& thief = *Part<Player>("thief");
    const TrapButton& button = *Part<TrapButton>("button");
    // The button is at x = 3, so walking to 4.2 and back to 0 crosses it twice.
    Walk(thief, {{4.2f, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return button.isOpen; }));
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The condition is also checked before the first step, so each of the two waits counts one
        // frame more than it steps. The 0.95 s mark below therefore lands about two frames early,
        // which the further 0.1 s makes up for.
        ++frames;
        return thief.transform()->position().x > 4.19f;
    }));
    Walk(thief, {{0, 0, 0}});
    ASSERT_TRUE(StepUntil([&] {
        ++frames;
        return !button.isOpen;
    }));
    ASSERT_LT(frames * world.fixedDeltaTime(), 0.95f) << "pressed again within the second";
    // The second press has shut the safe again, yet the win started by the first must still come.
    EXPECT_FALSE(Part<DoorSafe>("safe")->isOpen);

    // Steps only what is left: if the second press came at 0.6 s, 0.35 s remain.
    StepSeconds(0.95f - frames * world.fixedDeltaTime());
    EXPECT_FALSE(Won());
    StepSeconds(0.1f);
    ExpectTheWin();
}

TEST_F(DoorSafeTest, ASafeOpenFromTheStartWinsOneSecondLater) {
    ASSERT_NO_FATAL_FAILURE(BuildSafe(true));
    StepSeconds(0.95f);
    EXPECT_FALSE(Won());
    EXPECT_FALSE(Object("safe/win_camera")->activeSelf());
    StepSeconds(0.1f);
    ExpectTheWin();
}

TEST_F(DoorSafeTest, WithoutAControllerTheOpeningReportsThatNothingCanBeWon) {
    // No level is built here, so the scene has no managers at all.
    engine::SceneObject* safe = engine::SceneObject::Create("Lone Safe");
    safe->AddComponent<DoorSafe>()->isOpen = true;
    StepSeconds(1.1f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "DoorSafe 'Lone Safe' opened, but the scene has no GameController to win"));
}

// The safe stands on the wall layer, so cones stop at it and routes go
// round it, never through.
TEST_F(DoorSafeTest, TheSafeStopsSightAndRoutes) {
    ASSERT_NO_FATAL_FAILURE(BuildSafe(false));
    engine::RaycastHit hit;
    // Bit 14 selects the wall layer alone. From z = 5 the hit at 9.5 is half a unit before the
    // safe's centre.
    ASSERT_TRUE(engine::Physics::Raycast({0, 0.1f, 5}, {0, 0, 1}, hit, 10.0f, 1 << 14));
    EXPECT_NEAR(hit.point.z, 9.5f, 0.01f) << "the safe's front";
}

}  // namespace
