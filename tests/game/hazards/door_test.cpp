#include "game/hazards/door.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace {

using engine::Vector3;

// The doorway at (0, 0, 5) spans z 4.2 to 5.8; characters walk along +z.
class DoorTest : public HazardFixture {
protected:
    // Dereferences without a check, so the level must already hold a piece with the id door.
    Door& TheDoor() const { return *Part<Door>("door"); }
    // The leaf's facing: +z closed, -z open.
    float LeafFacing() const { return Object("door/leaf")->transform()->forward().z; }
    // Every change of the door's state while `frames` frames pass.
    std::vector<bool> StatesOver(int frames) {
        std::vector<bool> states;
        // Starting from the current state keeps it out of the result, which holds changes only.
        // The flag is sampled once a frame, so two flips within one frame would go unseen.
        bool last = TheDoor().isOpen;
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            if (TheDoor().isOpen != last) {
                last = TheDoor().isOpen;
                states.push_back(last);
            }
        }
        return states;
    }
};

TEST_F(DoorTest, OpensAsACharacterWalksInAndClosesAsItWalksOut) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel(
        Piece("door", "door", "[0, 0, 5]") + ", " + Piece("worker", "worker", "[0, 0, 0]"),
        {"worker"}));
    GuardStandIn& guard = *MakeGuard({0.5f, 0, 0});
    EXPECT_FALSE(TheDoor().isOpen);
    engine::Tween::LocalMove(*guard.transform(), {0.5f, 0, 10}, 2.0f);
    StepSeconds(2.5f);
    EXPECT_FALSE(TheDoor().isOpen) << "only characters work doors";
    EXPECT_NEAR(LeafFacing(), 1.0f, 1e-4f);

    Walk(*Part<Player>("worker"), {{0, 0, 10}});
    ASSERT_TRUE(StepUntil([&] { return TheDoor().isOpen; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "worker"));
    // Three frames are 0.05 s at 60 steps a second, a sixth of the turn, so the leaf cannot have
    // arrived yet.
    StepFrames(3);
    EXPECT_GT(LeafFacing(), -0.99f) << "the turn takes 0.3 s";
    StepSeconds(0.3f);
    EXPECT_NEAR(LeafFacing(), -1.0f, 1e-4f);

    // The same walk carries on to z 10, and leaving the doorway flips the flag back.
    ASSERT_TRUE(StepUntil([&] { return !TheDoor().isOpen; }));
    StepSeconds(0.35f);
    EXPECT_NEAR(LeafFacing(), 1.0f, 1e-4f);
}

// The door counts nobody: A in (open), B in (closed), A out (open), B out
// (closed).
TEST_F(DoorTest, TwoCharactersInTheDoorwayFlipItOnEachOfTheirFourSteps) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel(Piece("door", "door", "[0, 0, 5]") + ", " +
                                           Piece("a", "worker", "[0, 0, 0]") + ", " +
                                           Piece("b", "thief", "[0.2, 0, -1]"),
                                       {"a", "b"}));
    Walk(*Part<Player>("a"), {{0, 0, 12}});
    Walk(*Part<Player>("b"), {{0.2f, 0, 11}});

    // At speed 4, measured at their centres, a enters at 4.2 / 4 = 1.05 s and b, one unit behind,
    // at 1.3 s; a leaves at 1.45 s and b at 1.7 s. The two stays overlap, which gives the four
    // alternating states. Each walk is 12 units long, so it takes 3 s, the 180 frames stepped
    // here.
    EXPECT_EQ(StatesOver(180), (std::vector<bool>{true, false, true, false}));
    EXPECT_NEAR(Part<Player>("b")->transform()->position().z, 11.0f, 1e-3f);
    const std::vector<engine::LogEntry>& entries = log.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& e) {
                                return e.level == engine::LogLevel::Info &&
                                       (e.message == "a" || e.message == "b");
                            }),
              2)
        << "one line per entry, none per exit";
    StepSeconds(0.35f);
    EXPECT_NEAR(LeafFacing(), 1.0f, 1e-4f);
}

// The leaf stands on the wall layer: shut, it stops a guard's sight and a
// drawn route (both cast on that layer, the route at its line's height); it
// swings out of the doorway as it opens.
TEST_F(DoorTest, AShutLeafStopsSightAndRoutesAndSwingsOutOfTheDoorway) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel(
        Piece("door", "door", "[0, 0, 5]") + ", " + Piece("worker", "worker", "[0, 0, 0]"),
        {"worker"}));
    const auto blocked = [] {
        return engine::Physics::Raycast({0.5f, 0.1f, 2}, {0, 0, 1}, 6.0f, 1 << 14);
    };
    EXPECT_TRUE(blocked());

    Walk(*Part<Player>("worker"), {{0, 0, 4.5f}});
    ASSERT_TRUE(StepUntil([&] { return TheDoor().isOpen; }));
    StepSeconds(0.35f);
    EXPECT_FALSE(blocked());
}

}  // namespace
