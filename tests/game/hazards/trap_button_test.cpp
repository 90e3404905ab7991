/*
 * Walks characters over trap buttons and checks who may press them, what a press does to the wired
 * traps, and how the cap moves. The tests build a level from text pieces, send characters along a
 * lane through the button at x 3, and step until the button's state flips. They then compare three
 * things that can drift apart: the button's own flag, the trap's flag, and what is shown on
 * screen. A press flips the traps at once, while the cap follows over a tenth of a second.
 */
#include "game/hazards/trap_button.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "game/hazards/door_safe.h"
#include "game/hazards/laser_trap.h"
#include "game/hazards/trigger_trap.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace {

using engine::Vector3;

class TrapButtonTest : public HazardFixture {
protected:
    // Reads the child object that is shown or hidden, not the trap's flag, so a fence whose flag
    // flips without its beams is caught.
    bool BeamsShown(const std::string& fence) const {
        return Object(fence + "/beams")->activeSelf();
    }
    // The local position can be compared directly with kRaised and kPressed wherever the button
    // stands.
    Vector3 Cap(const std::string& button) const {
        return Object(button + "/cap")->transform()->localPosition();
    }
};

// The worker walks over a laser button, on past it, and back over it: two
// entries, two switches, and the fence and the cap end where they began.
TEST_F(TrapButtonTest, AWorkerSwitchesTheFenceOnEachStepOntoTheButton) {
    ASSERT_NO_FATAL_FAILURE(
        BuildLevel(Piece("worker", "worker", "[0, 0, 0]") + ", " +
                       Button("button", "[3, 0, 0]", "Laser", {"fence/LaserTrap"}) + ", " +
                       Piece("fence", "laser", "[0, 0, 10]", R"("LaserTrap": { "isOpen": true })"),
                   {"worker"}));
    Player& worker = *Part<Player>("worker");
    const TrapButton& button = *Part<TrapButton>("button");
    EXPECT_TRUE(BeamsShown("fence"));
    EXPECT_EQ(Cap("button"), TrapButton::kRaised);

    Walk(worker, {{6, 0, 0}});
    // Stepping stops on the frame in which the flag flips, so the checks below prove that the
    // fence goes off with the press and does not wait for the cap.
    ASSERT_TRUE(StepUntil([&] { return button.isOpen; }));
    EXPECT_FALSE(BeamsShown("fence"));
    EXPECT_FALSE(Part<LaserTrap>("fence")->isOpen);
    StepFrames(3);
    EXPECT_GT(Cap("button").y, TrapButton::kPressed.y) << "the cap takes a tenth of a second";
    // Together with the three frames above this outlasts the tenth of a second, so the cap must
    // now rest exactly on its end position.
    StepSeconds(0.1f);
    EXPECT_EQ(Cap("button"), TrapButton::kPressed);

    // Long enough for the worker to walk off the button towards x 6, which makes the next walk a
    // fresh entry.
    StepSeconds(1.0f);
    EXPECT_TRUE(button.isOpen) << "stepping off changes nothing";
    EXPECT_FALSE(BeamsShown("fence"));

    Walk(worker, {{0, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return !button.isOpen; }));
    EXPECT_TRUE(BeamsShown("fence"));
    EXPECT_TRUE(Part<LaserTrap>("fence")->isOpen);
    StepSeconds(0.2f);
    EXPECT_EQ(Cap("button"), TrapButton::kRaised);
    EXPECT_FALSE(Dead(worker));
}

// Each lane has a character walking over a button it may not press.
TEST_F(TrapButtonTest, OnlyTheThiefWorksTheSafeAndOnlyTheWorkerTheOtherButtons) {
    struct Lane {
        const char* character;
        const char* kind;
        const char* triggerType;
        const char* trap;
    };
    const Lane lanes[] = {
        {"thief_laser", "thief", "Laser", "fence/LaserTrap"},
        {"assassin_laser", "assassin", "Laser", "fence/LaserTrap"},
        {"thief_spikes", "thief", "Thorn", "spikes/TriggerTrap"},
        {"assassin_safe", "assassin", "DoorSafe", "safe/DoorSafe"},
        {"worker_safe", "worker", "DoorSafe", "safe/DoorSafe"},
    };
    // The traps stand at x 20, well past the end of the walks at x 6, so no character can touch
    // one and confuse the result.
    std::string objects =
        Piece("fence", "laser", "[20, 0, 0]", R"("LaserTrap": { "isOpen": true })") + ", " +
        Piece("spikes", "spikes", "[20, 0, 5]") + ", " + Piece("safe", "safe", "[20, 0, 10]");
    std::vector<std::string> players;
    // The lanes lie 3 units apart, at z 0, 3, 6, 9 and 12, so a character crosses the button of
    // its own lane and no other.
    float z = 0.0f;
    for (const Lane& lane : lanes) {
        const std::string at = std::to_string(z);
        objects += ", " + Piece(lane.character, lane.kind, "[0, 0, " + at + "]") + ", " +
                   Button(std::string("button_") + lane.character, "[3, 0, " + at + "]",
                          lane.triggerType, {lane.trap});
        players.emplace_back(lane.character);
        z += 3.0f;
    }
    ASSERT_NO_FATAL_FAILURE(BuildLevel(objects, players));

    for (const Lane& lane : lanes) {
        Player& character = *Part<Player>(lane.character);
        Walk(character, {character.transform()->position() + Vector3(6, 0, 0)});
    }
    StepSeconds(3.0f);

    for (const Lane& lane : lanes) {
        SCOPED_TRACE(lane.character);
        const std::string button = std::string("button_") + lane.character;
        // Without this check a character that never moved would also leave its button unpressed,
        // and the test would prove nothing.
        EXPECT_NEAR(Part<Player>(lane.character)->transform()->position().x, 6.0f, 1e-3f)
            << "walked over the button";
        // The button is checked lane by lane because lanes share traps: two wrong presses on the
        // fence would cancel out and leave it open, as if nothing had happened.
        EXPECT_FALSE(Part<TrapButton>(button)->isOpen);
        EXPECT_EQ(Cap(button), TrapButton::kRaised);
        EXPECT_EQ(Count(*Part<Player>(lane.character), AnimatorParamater::Dance), 0)
            << "the safe never opened";
    }
    EXPECT_TRUE(Part<LaserTrap>("fence")->isOpen);
    EXPECT_TRUE(BeamsShown("fence"));
    EXPECT_FALSE(Part<TriggerTrap>("spikes")->isOpen);
    EXPECT_FALSE(Part<DoorSafe>("safe")->isOpen);
}

// The two fences start in opposite states, and one press must swap them. If the button copied its
// own state to its traps, both would end up alike.
TEST_F(TrapButtonTest, EachWiredTrapFlipsFromItsOwnState) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel(
        Piece("worker", "worker", "[0, 0, 0]") + ", " +
            Button("button", "[3, 0, 0]", "Laser", {"open/LaserTrap", "closed/LaserTrap"}) + ", " +
            Piece("open", "laser", "[0, 0, 10]", R"("LaserTrap": { "isOpen": true })") + ", " +
            Piece("closed", "laser", "[0, 0, 14]", R"("LaserTrap": { "isOpen": false })"),
        {"worker"}));
    EXPECT_TRUE(BeamsShown("open"));
    EXPECT_FALSE(BeamsShown("closed")) << "a closed fence is switched off on its first frame";

    Walk(*Part<Player>("worker"), {{6, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return Part<TrapButton>("button")->isOpen; }));

    EXPECT_FALSE(BeamsShown("open"));
    EXPECT_TRUE(BeamsShown("closed"));
}

// The button starts open with its cap down, so the first press takes its flag from true to false
// while the closed traps go from false to true. The flag of a button therefore says nothing about
// the state of its traps.
TEST_F(TrapButtonTest, ACapStartingPressedRisesOnTheFirstPressAndOpensItsTraps) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel(
        Piece("worker", "worker", "[0, 0, 0]") + ", " +
            Button("button", "[3, 0, 0]", "Thorn", {"fence/LaserTrap", "spikes/TriggerTrap"},
                   true) +
            ", " + Piece("fence", "laser", "[0, 0, 10]", R"("LaserTrap": { "isOpen": false })") +
            ", " + Piece("spikes", "spikes", "[0, 0, 14]"),
        {"worker"}));
    EXPECT_EQ(Cap("button"), TrapButton::kPressed);
    EXPECT_FALSE(BeamsShown("fence"));

    Walk(*Part<Player>("worker"), {{6, 0, 0}});
    ASSERT_TRUE(StepUntil([&] { return !Part<TrapButton>("button")->isOpen; }));
    // The wait covers the rise of the spikes as well as that of the cap, since the spikes'
    // collider is enabled when they are fully up.
    StepSeconds(0.4f);

    EXPECT_EQ(Cap("button"), TrapButton::kRaised);
    EXPECT_TRUE(BeamsShown("fence"));
    EXPECT_TRUE(Part<TriggerTrap>("spikes")->isOpen);
    EXPECT_TRUE(Part<TriggerTrap>("spikes")->collider->enabled()) << "armed after the rise";
}

TEST_F(TrapButtonTest, SomethingTaggedPlayerThatIsNoCharacterIsReportedAndPressesNothing) {
    ASSERT_NO_FATAL_FAILURE(
        BuildLevel(Button("button", "[3, 0, 0]", "Laser", {"fence/LaserTrap"}) + ", " +
                       Piece("fence", "laser", "[0, 0, 10]", R"("LaserTrap": { "isOpen": true })"),
                   {}));
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->SetTag("Player");
    // The crate is put right on the button, so the overlap happens without any walk.
    crate->transform()->SetPosition({3, 0, 0});
    crate->AddComponent<engine::BoxCollider>();
    StepFrames(2);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "TrapButton 'button': 'Crate' is tagged Player but is no character"));
    EXPECT_FALSE(Part<TrapButton>("button")->isOpen);
    EXPECT_TRUE(BeamsShown("fence"));
}

}  // namespace
