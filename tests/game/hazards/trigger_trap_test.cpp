/*
 * Checks that spikes can kill only while they are open and fully risen. A worker's steps on
 * buttons along z = 0 change the state, and the tests compare three values of the plate: its flag,
 * the height of its points and whether its collider is enabled. The flag and the disarming change
 * at once, the height moves over time, and arming waits for the end of the rise. A thief on or
 * near the plate shows whether the collider really kills.
 */
#include "game/hazards/trigger_trap.h"

#include <gtest/gtest.h>

#include "game/hazards/trap_button.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace {

using engine::Vector3;

// The worker's lane runs along z = 0 over the buttons; the spike plate lies
// at (0, 0, 6), two units square.
class TriggerTrapTest : public HazardFixture {
protected:
    // Each string in buttons is an x coordinate on the worker's lane, so {"3", "3.85"} makes
    // button_0 at x 3 and button_1 at x 3.85, both wired to the same plate. Callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE, because a fatal failure in here returns from the helper alone.
    void BuildSpikes(bool open, const std::vector<std::string>& buttons,
                     const std::string& thiefAt) {
        std::string objects =
            Piece("worker", "worker", "[0, 0, 0]") + ", " + Piece("thief", "thief", thiefAt) +
            ", " +
            Piece("spikes", "spikes", "[0, 0, 6]",
                  std::string(R"("TriggerTrap": { "isOpen": )") + (open ? "true" : "false") + " }");
        for (const std::string& at : buttons) {
            // The index comes from the element's address, so the loop variable must stay a
            // reference; a copy would not lie inside the vector.
            objects += ", " + Button("button_" + std::to_string(&at - buttons.data()),
                                     "[" + at + ", 0, 0]", "Thorn", {"spikes/TriggerTrap"});
        }
        BuildLevel(objects, {"worker", "thief"});
    }
    TriggerTrap& Spikes() const { return *Part<TriggerTrap>("spikes"); }
    float SpikesY() const { return Object("spikes/points")->transform()->localPosition().y; }
    bool Armed() const { return Spikes().collider->enabled(); }
};

TEST_F(TriggerTrapTest, RisingSpikesAreHarmlessAndRisenOnesKillByThorns) {
    ASSERT_NO_FATAL_FAILURE(BuildSpikes(false, {"3"}, "[0, 0, 6]"));
    Player& thief = *Part<Player>("thief");
    StepSeconds(0.4f);
    EXPECT_FALSE(Armed());
    EXPECT_FLOAT_EQ(SpikesY(), TriggerTrap::kDown.y);

    Walk(*Part<Player>("worker"), {{6, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return Spikes().isOpen; }));
    // A quarter of a second is still within the 0.3 second rise, and the 0.1 added further down
    // takes it past the end.
    StepSeconds(0.25f);
    EXPECT_GT(SpikesY(), TriggerTrap::kDown.y);
    EXPECT_LT(SpikesY(), TriggerTrap::kUp.y);
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(Dead(thief)) << "standing on rising spikes";

    StepSeconds(0.1f);
    EXPECT_EQ(SpikesY(), TriggerTrap::kUp.y);
    EXPECT_TRUE(Armed());
    // The collider was enabled around a thief who was already there, and the overlap is acted on
    // in a following step.
    StepFrames(1);
    EXPECT_TRUE(Dead(thief)) << "armed around the thief";
    EXPECT_TRUE(thief.fxblood->isPlaying());
}

TEST_F(TriggerTrapTest, ClosedSpikesAreHarmlessAtOnceWhileTheyStillSink) {
    // The plate covers z 5 to 7. The thief starts outside it at 4 and later crosses all of it on
    // the way to 9.
    ASSERT_NO_FATAL_FAILURE(BuildSpikes(true, {"3"}, "[0, 0, 4]"));
    Player& thief = *Part<Player>("thief");
    StepSeconds(0.4f);
    ASSERT_TRUE(Armed());

    Walk(*Part<Player>("worker"), {{6, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return !Spikes().isOpen; }));
    EXPECT_FALSE(Armed());
    Walk(thief, {{0, 0, 9}});
    ASSERT_TRUE(StepUntil([&] { return thief.transform()->position().z > 5.0f; }));
    EXPECT_GT(SpikesY(), TriggerTrap::kDown.y) << "still sinking as the thief steps in";

    StepSeconds(1.5f);
    EXPECT_FALSE(Dead(thief));
    EXPECT_NEAR(thief.transform()->position().z, 9.0f, 1e-3f);
}

// Two buttons side by side: the worker opens the spikes on the first and
// closes them on the second before they have risen. The rise ends after the
// close and must not arm closed spikes.
TEST_F(TriggerTrapTest, AClosedPlateIsNeverArmedByARiseThatEndsAfterTheClose) {
    ASSERT_NO_FATAL_FAILURE(BuildSpikes(false, {"3", "3.85"}, "[0, 0, 6]"));
    const Player& thief = *Part<Player>("thief");
    Walk(*Part<Player>("worker"), {{6, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return Spikes().isOpen; }));
    int risingFrames = 0;
    // The counter is raised before it is tested, so it is never zero and the flag alone decides
    // when to stop.
    ASSERT_TRUE(StepUntil([&] { return ++risingFrames && !Spikes().isOpen; }));
    // Had the close come after the rise, no late end of a rise would be left to test.
    ASSERT_LT(risingFrames * world.fixedDeltaTime(), 0.3f) << "closed during the rise";

    StepSeconds(1.0f);
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(Dead(thief));
    EXPECT_FLOAT_EQ(SpikesY(), TriggerTrap::kDown.y);

    // Opened again before the first rise is over: that rise's end must not
    // arm spikes that are still rising.
    Spikes().ChangeState();
    StepFrames(6);
    Spikes().ChangeState();
    // The plate now opens for the second time, 12 frames after the first opening. Eight frames
    // later the first rise would have ended at frame 20, while the current one is only 8 frames
    // old.
    StepFrames(6);
    Spikes().ChangeState();
    StepFrames(8);
    EXPECT_FALSE(Armed()) << "the first rise is over, the last is not";
    EXPECT_FALSE(Dead(thief));
    StepSeconds(0.3f);
    EXPECT_TRUE(Armed());
    EXPECT_TRUE(Dead(thief));
}

TEST_F(TriggerTrapTest, TheEditorPreviewPlacesAndArmsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(BuildSpikes(false, {}, "[10, 0, 0]"));
    struct Case {
        bool open;
        Vector3 spikes;
    };
    // Open, closed and open again covers a change in both directions. No frame is stepped in
    // between, so position and collider must be right when the call returns.
    for (const Case& c : {Case{true, TriggerTrap::kUp}, Case{false, TriggerTrap::kEditorDown},
                          Case{true, TriggerTrap::kUp}}) {
        SCOPED_TRACE(c.open);
        Spikes().OnEditor(c.open);
        EXPECT_EQ(Spikes().isOpen, c.open);
        EXPECT_EQ(Object("spikes/points")->transform()->localPosition(), c.spikes);
        EXPECT_EQ(Armed(), c.open);
    }
}

}  // namespace
