/*
 * Takes a guard through patrol, noticing, aiming, shooting and dying in a stepped game world. A
 * test first calls Build with scene overrides and the characters to place, since guard and
 * characters are read from then on. It then moves time on by frames, by seconds or until a
 * condition holds, and reads the results from animator triggers, playing effects, switched objects
 * and bullets in flight. The shooting tests also share a list of deaths, filled through the
 * thief's onDie, which shows what killed it and when.
 */
#include "game/enemies/enemy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/common/animator_paramater.h"
#include "game/common/die_type.h"
#include "game/flow/end_canvas.h"
#include "game/flow/ui_main_manager.h"
#include "game/hazards/saw_trap.h"
#include "tests/game/enemies/guard_fixture.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// Waypoints of a right-angled route walked at 4 units per second.
const Vector3 kA{0, 0, 0};
const Vector3 kB{2, 0, 0};
const Vector3 kC{2, 0, 2};

// One route and what must come of it: `route` is the list the guard holds after set-up, `visits`
// the order in which it then reaches waypoints, leaving out the start it is placed on.
struct PatrolCase {
    std::string name;
    bool closepath;
    std::vector<Vector3> route;
    std::vector<Vector3> visits;
};

void PrintTo(const PatrolCase& c, std::ostream* out) {
    *out << c.name;
}

class PatrolTest : public GuardFixture, public ::testing::WithParamInterface<PatrolCase> {};

TEST_P(PatrolTest, WalksTheWaypointsInOrderPassAfterPass) {
    const PatrolCase& c = GetParam();
    Build(std::string(
              R"("overrides": { "TweenPath": { "waypoints": [ [0, 0, 0], [2, 0, 0], [2, 0, 2] ] },
                   "Enemy": { "speed": 4, "closepath": )") +
              (c.closepath ? "true" : "false") + " } }",
          {{"thief", {0, 0, -15}}});
    ASSERT_NE(guard, nullptr);
    // A closed path gains a copy of its first waypoint at the end, while an open one stays as the
    // scene gave it.
    EXPECT_EQ(guard->path(), c.route);
    // Compares addresses, not contents: path() hands out the tween's own list, so the closing
    // point is in dopath's waypoints too.
    EXPECT_EQ(&guard->path(), &guard->dopath->waypoints);

    // The first frame placed the guard on the first waypoint and took its
    // first step from there.
    EXPECT_NEAR(Vector3::Distance(guard->transform()->position(), kA), 4.0f * kFrame, 1e-4f);
    // After its first step the guard is 4/60 = 0.067 units from kA, outside the 0.05 radius used
    // below, so the start is not recorded and the visits begin with kB.
    const std::vector<Vector3> waypoints{kA, kB, kC};
    std::vector<Vector3> visits;
    const bool done = StepUntil(
        [&] {
            // A step of 0.067 units is shorter than the 0.1 units of path within 0.05 of a
            // waypoint on either side, so no waypoint is jumped over between two frames. A higher
            // speed or a smaller radius could break that.
            for (const Vector3& point : waypoints) {
                const bool atPoint =
                    Vector3::Distance(guard->transform()->position(), point) < 0.05f;
                // The guard can be near one point for two frames running; comparing with the last
                // entry makes that a single visit, yet lets the point return on a later pass.
                if (atPoint && (visits.empty() || visits.back() != point)) {
                    visits.push_back(point);
                }
            }
            // Seven visits take about 3.9 s on the closed route (two rounds of 6.83 units and a
            // leg of 2, at 4 units per second) and 3.5 s on the open one, well under the 6 s
            // limit.
            return visits.size() >= c.visits.size();
        },
        6.0f);
    ASSERT_TRUE(done) << "visited only " << visits.size() << " waypoints";
    EXPECT_EQ(visits, c.visits);
    EXPECT_GE(Count(*guard->animator, AnimatorParamater::Move), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PatrolTest,
    ::testing::Values(PatrolCase{"Closed", true, {kA, kB, kC, kA}, {kB, kC, kA, kB, kC, kA, kB}},
                      PatrolCase{"Open", false, {kA, kB, kC}, {kB, kC, kB, kA, kB, kC, kB}}),
    [](const auto& param) { return param.param.name; });

// A guard standing at the origin facing +z with a long cone, and a thief that
// walks across in front of it.
class ShootingTest : public GuardFixture {
protected:
    void BuildCrossing(bool withPool = true) {
        // The thief starts 8.49 units away, already inside the view radius of 9, and comes no
        // further off on its way, so the cone's angle and not its range decides when it is seen.
        Build(R"("overrides": { "TweenPath": { "waypoints": [ [0, 0, 0] ] },
                                "fieldofview/FieldOfView": { "viewRadius": 9 } })",
              {{"thief", {-6, 0, 6}}}, withPool);
        ASSERT_EQ(characters.size(), 1u);
        thief = characters[0];
        thief->onDie.Subscribe([this](DieType type) { deaths.push_back(type); });
        Walk(*thief, {6, 0, 6});
    }
    // Steps until the guard opens fire; false if it never does.
    bool UntilNoticed() {
        // The first Attack trigger on the guard's animator marks the moment of noticing; callers
        // take their times and positions right after it, before another step.
        return StepUntil([&] { return Count(*guard->animator, AnimatorParamater::Attack) > 0; },
                         4.0f);
    }

    Player* thief = nullptr;
    // Causes of the thief's deaths in order; empty means it is still alive.
    std::vector<DieType> deaths;
};

TEST_F(ShootingTest, FreezesTheCharacterTurnsToItAndKillsItWithABulletASecondLater) {
    BuildCrossing();
    ASSERT_TRUE(UntilNoticed());
    const float noticed = engine::Time::time();
    const Vector3 stoppedAt = thief->transform()->position();
    EXPECT_LT(stoppedAt.x, -2.0f) << "noticed on entering the cone, not in its middle";
    EXPECT_EQ(thief->animator->receivedTriggers().back(), AnimatorParamater::Idle);
    const Vector3 facing = (stoppedAt - guard->transform()->position()).Normalized();
    EXPECT_LT(Vector3::Distance(guard->transform()->forward(), facing), 1e-4f);
    EXPECT_FALSE(guard->fieldofview->activeSelf());
    EXPECT_TRUE(guard->camtarget->activeSelf());
    EXPECT_FALSE(guard->colldier->enabled());

    ASSERT_TRUE(StepUntil([&] { return !BulletsInFlight().empty(); }, 2.0f));
    const float fired = engine::Time::time();
    // Accepts 1 s up to 1 s plus one frame (1.0 to 1.0167): the shot leaves in the first frame at
    // or after the full second, so it may come late but not early.
    EXPECT_NEAR(fired - noticed, 1.0f + kFrame / 2, kFrame / 2 + 1e-4f);
    EXPECT_EQ(thief->transform()->position(), stoppedAt);
    ASSERT_EQ(BulletsInFlight().size(), 1u);
    engine::SceneObject* bullet = BulletsInFlight()[0];
    EXPECT_EQ(bullet->transform()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(bullet->transform()->position(), guard->shotpoint->position()),
              1e-4f);
    // Bullets fly 30 units per second, so a distance of 6 would take 0.2 s. The kill comes on
    // arrival, which is why no death may be on record yet.
    const float flight =
        Vector3::Distance(guard->shotpoint->position(), thief->Center()->position()) / 30.0f;
    EXPECT_TRUE(deaths.empty());

    ASSERT_TRUE(StepUntil([&] { return !deaths.empty(); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - fired, flight + kFrame / 2, kFrame / 2 + 1e-4f);
    EXPECT_EQ(deaths, std::vector<DieType>{DieType::Bullet});
    EXPECT_LT(Vector3::Distance(bullet->transform()->position(), thief->Center()->position()),
              1e-3f);
    EXPECT_FALSE(bullet->activeSelf()) << "the bullet goes back to its pool";
    EXPECT_TRUE(BulletsInFlight().empty());
}

TEST_F(ShootingTest, TheBulletsKillLosesTheLevel) {
    BuildCrossing();
    ASSERT_TRUE(StepUntil([&] { return !deaths.empty(); }, 6.0f));
    EXPECT_FALSE(controller->drawLine->enabled());
    StepSeconds(3.0f);
    const EndCanvas& end = *UIMainManager::Instance()->EndCanvas;
    EXPECT_TRUE(end.IsVisible());
    EXPECT_TRUE(end.fail->activeSelf());
    EXPECT_FALSE(end.win->activeSelf());
}

TEST_F(ShootingTest, AGuardKilledWhileAimingStillFires) {
    BuildCrossing();
    ASSERT_TRUE(UntilNoticed());
    // Halfway through the second of aiming, so the guard dies with its shot still pending. About
    // half a second and the flight remain, within the 1.5 s allowed below.
    StepSeconds(0.5f);
    guard->Die(DieType::Saw);
    ASSERT_TRUE(guard->die);
    EXPECT_TRUE(StepUntil([&] { return !deaths.empty(); }, 1.5f));
    EXPECT_EQ(deaths, std::vector<DieType>{DieType::Bullet});
}

TEST_F(ShootingTest, WithoutABulletHolderTheCharacterStaysFrozenAndAlive) {
    BuildCrossing(false);
    ASSERT_TRUE(UntilNoticed());
    // Aiming takes 1 s and a flight of under 9 units at most 0.3 s, so any shot would have landed
    // by now.
    StepSeconds(2.0f);
    EXPECT_TRUE(deaths.empty());
    EXPECT_TRUE(BulletsInFlight().empty());
    EXPECT_NE(FirstError().find("no bullet pool"), std::string::npos) << FirstError();
}

// A character of each kind walks up behind the guard into its body.
struct BodyCase {
    std::string prefab;
    bool kills;
};

void PrintTo(const BodyCase& c, std::ostream* out) {
    *out << c.prefab;
}

class BodyContactTest : public GuardFixture, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyContactTest, OnlyAnAssassinKillsTheGuardAndPlaysItsAttack) {
    const BodyCase& c = GetParam();
    Build(R"("overrides": { "TweenPath": { "waypoints": [ [0, 0, 0] ] } })",
          {{c.prefab, {0, 0, -3}}});
    Player& character = *characters.at(0);
    // The assassin's model can kill from further off and without an Attack trigger. Taking that
    // reach away leaves the touch of bodies as the cause under test, on which the Attack count
    // below depends.
    WithoutReach(character);
    // Bodies meet at about 1.05 units (0.4 for the guard and 0.65 for the character), so a walk to
    // 0.6 goes well into contact.
    Walk(character, {0, 0, -0.6f});

    EXPECT_EQ(StepUntil([&] { return guard->die; }, 1.5f), c.kills);
    EXPECT_EQ(guard->fxBlood->isPlaying(), c.kills);
    EXPECT_EQ(Count(*character.animator, AnimatorParamater::Attack), c.kills ? 1 : 0);
    EXPECT_EQ(Count(*guard->animator, AnimatorParamater::Attack), 0) << "the cone never saw it";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BodyContactTest,
                         ::testing::Values(BodyCase{"assassin", true}, BodyCase{"thief", false},
                                           BodyCase{"worker", false}),
                         [](const auto& param) { return param.param.prefab; });

TEST_F(ShootingTest, AnAttackingGuardsBodyNoLongerKills) {
    Build(R"("overrides": { "TweenPath": { "waypoints": [ [0, 0, 0] ] },
                            "fieldofview/FieldOfView": { "viewRadius": 9 } })",
          {{"thief", {-6, 0, 6}}, {"assassin", {0, 0, -3}}});
    thief = characters.at(0);
    Player& assassin = *characters.at(1);
    WithoutReach(assassin);
    thief->onDie.Subscribe([this](DieType type) { deaths.push_back(type); });
    Walk(*thief, {6, 0, 6});
    ASSERT_TRUE(UntilNoticed());

    Walk(assassin, {0, 0, -0.6f});
    // Stays below the one second of aiming, so the assassin meets the guard while its body volume
    // is off and the shot at the thief is still to come.
    StepSeconds(0.9f);
    EXPECT_FALSE(guard->die);
    EXPECT_EQ(Count(*assassin.animator, AnimatorParamater::Attack), 0);
    EXPECT_TRUE(StepUntil([&] { return !deaths.empty(); }, 1.0f));
}

// A saw blade's volume dropped onto the guard, as a running saw reaches it.
void SawOver(const Enemy& guard) {
    engine::SceneObject* blade = engine::SceneObject::Create("Blade");
    blade->SetLayer(13);
    blade->transform()->SetPosition(guard.transform()->position());
    auto* volume = blade->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {1.5f, 2.0f, 1.5f};
    blade->AddComponent<SawTrap>();
}

// The guard's body volume is off while it aims; its hurt volume is not, so
// what kills through Ihuman still reaches it, and its shot still comes.
TEST_F(ShootingTest, ASawKillsAnAimingGuardWhoseShotStillComes) {
    BuildCrossing();
    ASSERT_TRUE(UntilNoticed());
    StepSeconds(0.5f);
    // Makes sure the body volume is off before the blade arrives, so that the kill cannot have
    // come through it.
    ASSERT_FALSE(guard->colldier->enabled());
    SawOver(*guard);
    StepFrames(2);
    EXPECT_TRUE(guard->die);
    EXPECT_TRUE(StepUntil([&] { return !deaths.empty(); }, 1.0f));
    EXPECT_EQ(deaths, std::vector<DieType>{DieType::Bullet});
}

TEST_F(ShootingTest, TheAssassinsReachKillsAnAimingGuardWithoutItsAttack) {
    Build(R"("overrides": { "TweenPath": { "waypoints": [ [0, 0, 0] ] },
                            "fieldofview/FieldOfView": { "viewRadius": 9 } })",
          {{"thief", {-6, 0, 6}}, {"assassin", {0, 0, -3}}});
    thief = characters.at(0);
    Player& assassin = *characters.at(1);
    Walk(*thief, {6, 0, 6});
    ASSERT_TRUE(UntilNoticed());

    Walk(assassin, {0, 0, -0.6f});
    // Within 0.9 s the guard is still aiming, so the kill has to come from the reach, which draws
    // blood but gives the assassin no Attack trigger.
    EXPECT_TRUE(StepUntil([&] { return guard->die; }, 0.9f));
    EXPECT_TRUE(guard->fxBlood->isPlaying());
    EXPECT_EQ(Count(*assassin.animator, AnimatorParamater::Attack), 0);
}

// Once the game is decided nothing more happens to the characters: a guard
// that sees one starts no attack.
TEST_F(ShootingTest, AfterTheGameHasEndedAGuardStartsNoAttack) {
    BuildCrossing();
    controller->EndGame(true);
    StepSeconds(4.0f);
    EXPECT_EQ(Count(*guard->animator, AnimatorParamater::Attack), 0);
    EXPECT_TRUE(deaths.empty());
    EXPECT_GT(thief->transform()->position().x, 5.0f) << "walked through the cone";
}

// A guard that dies with its back to a wall turns as it falls, so its body
// lies in the room.
TEST_F(ShootingTest, ABodyFallsAwayFromTheWallBehindIt) {
    Build(R"("rotation": [0, 90, 0], "overrides": { "TweenPath": { "waypoints": [ [0, 0, 0] ] } })",
          {{"thief", {-6, 0, -6}}});
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->SetLayer(14);
    wall->transform()->SetPosition({-1.0f, 0.5f, 0.0f});
    // The near face is at x = -0.75 and the wall runs from z = -4 to 4: a body falling straight
    // back would meet it, one falling along it has room.
    wall->AddComponent<engine::BoxCollider>()->size = {0.5f, 1.0f, 8.0f};
    StepFrames(1);
    ASSERT_GT(guard->transform()->forward().x, 0.99f) << "faces east, the wall behind";

    guard->Die(DieType::Saw);
    const engine::Vector3 back = -guard->transform()->forward();
    EXPECT_GT(back.x, -1e-3f) << "never towards the wall";
    EXPECT_FALSE(engine::Physics::Raycast({0, 0.5f, 0}, back, 2.4f, 1 << 14))
        << "the body lies on free floor";
}

struct DeathCase {
    DieType first;
    DieType second;
    bool blood;
    bool laser;
};

void PrintTo(const DeathCase& c, std::ostream* out) {
    *out << static_cast<int>(c.first);
}

class DeathTest : public GuardFixture, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, DiesOnceWithTheEffectOfWhatKilledItFirst) {
    const DeathCase& c = GetParam();
    // Two waypoints keep the guard walking, so an unchanged position at the end shows that death
    // stopped it on its route.
    Build(R"("overrides": { "TweenPath": { "waypoints": [ [0, 0, 0], [0, 0, 4] ] } })",
          {{"thief", {-5, 0, -5}}});
    StepSeconds(0.3f);
    guard->Die(c.first);
    const Vector3 fellAt = guard->transform()->position();
    guard->Die(c.second);
    EXPECT_EQ(guard->fxBlood->isPlaying(), c.blood);
    EXPECT_EQ(guard->fxLaser->isPlaying(), c.laser);
    Player& thief = *characters.at(0);
    // Counted before the call to Attack, which on a living guard would freeze the thief and send
    // it an Idle trigger.
    const int thiefTriggers = static_cast<int>(thief.animator->receivedTriggers().size());
    guard->Attack(thief);
    StepSeconds(1.5f);

    EXPECT_TRUE(guard->die);
    EXPECT_EQ(Count(*guard->animator, AnimatorParamater::Die), 1);
    EXPECT_FALSE(guard->fieldofview->activeSelf());
    EXPECT_TRUE(guard->colldier->enabled()) << "the body stays as it was";
    EXPECT_EQ(guard->transform()->position(), fellAt);
    EXPECT_EQ(Count(*guard->animator, AnimatorParamater::Attack), 0);
    EXPECT_EQ(static_cast<int>(thief.animator->receivedTriggers().size()), thiefTriggers);
    EXPECT_TRUE(BulletsInFlight().empty());
}

// None draws blood and Laser plays the laser effect; the other causes play neither. Thorns
// followed by Laser shows that a first death without an effect still blocks the second one's.
INSTANTIATE_TEST_SUITE_P(Causes, DeathTest,
                         ::testing::Values(DeathCase{DieType::None, DieType::Laser, true, false},
                                           DeathCase{DieType::Laser, DieType::None, false, true},
                                           DeathCase{DieType::Bullet, DieType::None, false, false},
                                           DeathCase{DieType::Thorns, DieType::Laser, false, false},
                                           DeathCase{DieType::Saw, DieType::None, false, false}));

}  // namespace
