#include "game/hazards/laser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "game/hazards/laser_trap.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace {

using engine::Vector3;

class LaserTest : public HazardFixture {
protected:
    // The texture offset of one beam; at() throws if the fence has fewer beams than asked for.
    engine::Vector2 Offset(const std::string& fence, std::size_t beam) const {
        return Part<Laser>(fence + "/beams")->laser.at(beam)->material().mainTextureOffset();
    }
};

TEST_F(LaserTest, AnOpenFenceKillsCharactersAndGuardsByLaserAndAClosedOneNobody) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel(
        Piece("worker", "worker", "[0, 0, 0]") + ", " + Piece("thief", "thief", "[10, 0, 0]") +
            ", " + Piece("open_a", "laser", "[0, 0, 5]", R"("LaserTrap": { "isOpen": true })") +
            ", " + Piece("open_b", "laser", "[5, 0, 5]", R"("LaserTrap": { "isOpen": true })") +
            ", " + Piece("closed", "laser", "[10, 0, 5]", R"("LaserTrap": { "isOpen": false })"),
        {"worker", "thief"}));
    Player& worker = *Part<Player>("worker");
    Player& thief = *Part<Player>("thief");
    GuardStandIn& guard = *MakeGuard({5.6f, 0, 0});
    // This one can die just like the guard and crosses the same fence; only its tag differs, so
    // its survival shows that the tag decides.
    GuardStandIn& crate = *MakeGuard({4.4f, 0, 0}, "Untagged");

    Walk(worker, {{0, 0, 10}});
    Walk(thief, {{10, 0, 10}});
    // A patrol leg straight through the beams, quicker than the worker: once
    // the worker's death has ended the game nothing dies any more.
    engine::Tween::LocalMove(*guard.transform(), {5.6f, 0, 10}, 1.5f);
    engine::Tween::LocalMove(*crate.transform(), {4.4f, 0, 10}, 1.5f);
    ASSERT_TRUE(StepUntil([&] { return Dead(worker); }, 180));
    EXPECT_TRUE(worker.fxspark->isPlaying()) << "a laser death sparks";
    EXPECT_FALSE(worker.fxblood->isPlaying());
    // The thief needs 10 / 4 = 2.5 s for its walk, so 3 s more lets it finish after the game has
    // ended.
    StepSeconds(3.0f);

    EXPECT_LT(worker.transform()->position().z, 5.0f) << "stopped at the beams";
    // Comparing the whole list also proves that crossing several beams counts as one death.
    EXPECT_EQ(guard.deaths, std::vector<DieType>{DieType::Laser});
    EXPECT_TRUE(crate.deaths.empty()) << "neither a character nor a guard";

    EXPECT_FALSE(Dead(thief));
    EXPECT_NEAR(thief.transform()->position().z, 10.0f, 1e-3f) << "walked through the closed fence";
    EXPECT_EQ(Count(thief, AnimatorParamater::Dance), 1) << "the worker's death ended the game";
}

// The scroll is read from the clock: fences of one speed stay in step even
// when one of them was switched off for a while, and speed 0 stands still.
TEST_F(LaserTest, BeamsScrollWithGameTimeInStepAcrossFences) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel(
        Piece("steady", "laser", "[0, 0, 0]", R"("LaserTrap": { "isOpen": true })") + ", " +
            Piece("switched", "laser", "[5, 0, 0]", R"("LaserTrap": { "isOpen": true })") + ", " +
            Piece("still", "laser", "[10, 0, 0]",
                  R"("LaserTrap": { "isOpen": true }, "beams/Laser": { "speed": 0 })"),
        {}));
    ASSERT_FLOAT_EQ(Part<Laser>("steady/beams")->speed, 2.0f);
    ASSERT_EQ(Part<Laser>("steady/beams")->laser.size(), 3u);
    EXPECT_TRUE(Part<Laser>("steady/beams")->laser[0]->material().mainTexture())
        << "a texture to scroll";

    // ChangeState toggles, so this call switches the fence off and the next one switches it on
    // again.
    Part<LaserTrap>("switched")->ChangeState();
    const float before = Offset("steady", 0).x;
    StepFrames(30);
    // The offset grows by elapsed time times speed: 30 frames of 1/60 s at speed 2 give 1.0.
    EXPECT_NEAR(Offset("steady", 0).x - before, 30 * world.fixedDeltaTime() * 2.0f, 1e-4f);
    EXPECT_EQ(Offset("switched", 0).x, before) << "no scroll while switched off";

    Part<LaserTrap>("switched")->ChangeState();
    // One frame must be enough to catch up. A scroll added up frame by frame would still lag by
    // the 30 frames spent switched off.
    StepFrames(1);
    for (std::size_t beam = 0; beam < 3; ++beam) {
        EXPECT_EQ(Offset("switched", beam), Offset("steady", 0)) << beam;
        EXPECT_EQ(Offset("still", beam), engine::Vector2(0, 0)) << beam;
    }
    EXPECT_EQ(Offset("steady", 0).y, 0.0f);
}

TEST_F(LaserTest, EditorPreviewsSwitchTheBeamsAndLayThemOut) {
    ASSERT_NO_FATAL_FAILURE(
        BuildLevel(Piece("fence", "laser", "[0, 0, 0]", R"("LaserTrap": { "isOpen": true })"), {}));
    LaserTrap& trap = *Part<LaserTrap>("fence");
    Laser& laser = *Part<Laser>("fence/beams");

    // The fence was built open, so closing it first makes both calls a real change of state.
    trap.OnEditor(false);
    EXPECT_FALSE(trap.isOpen);
    EXPECT_FALSE(laser.sceneObject()->activeSelf());
    trap.OnEditor(true);
    EXPECT_TRUE(trap.isOpen);
    EXPECT_TRUE(laser.sceneObject()->activeSelf());

    // The first list holds the start points and the second the end points, matched to the beams by
    // index.
    laser.OnEditor({{-1, 0, 0}, {-1, 1, 0}, {-1, 2, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}});
    for (int beam = 0; beam < 3; ++beam) {
        SCOPED_TRACE(beam);
        ASSERT_EQ(laser.laser[beam]->positionCount(), 2);
        EXPECT_EQ(laser.laser[beam]->GetPosition(0), Vector3(-1, static_cast<float>(beam), 0));
        EXPECT_EQ(laser.laser[beam]->GetPosition(1), Vector3(1, static_cast<float>(beam), 0));
    }

    // Too few points for every beam: those that have them are laid.
    laser.OnEditor({{-2, 5, 0}, {-2, 6, 0}}, {{2, 5, 0}});
    // Two starts and one end make a single usable pair, so the smaller count is reported.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Laser 'beams': 3 beams but only 1 start and end points"));
    EXPECT_EQ(laser.laser[0]->GetPosition(0), Vector3(-2, 5, 0));
    // Beam 1 was given a start but no end, so it keeps the line from the call before instead of
    // being half moved.
    EXPECT_EQ(laser.laser[1]->GetPosition(0), Vector3(-1, 1, 0));
}

}  // namespace
