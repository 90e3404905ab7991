/*
 * Checks the ray fan with directions built from known yaw angles. The angle measure must grow with
 * yaw, since a fan is only taken when its directions come in that order, and the runs of ray
 * indices found for a box rest on the taken fan. Those runs are judged by a separate slab test of
 * each ray in double precision. The comparison is lopsided: a missed ray fails at once, while a
 * few rays too many are allowed.
 */
#include "engine/physics/detail/ray_fan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/platform/random_generator.h"

namespace engine {
namespace {

// Yaw 0 faces +z and yaw 90 faces +x, so the sine goes into x. The y of exactly zero keeps the
// direction level.
Vector3 Yaw(float degrees) {
    const float radians = degrees * Mathf::kDeg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

// Both ends are included, so 91 rays from -45 to 45 stand 1 degree apart. The step divides by rays
// - 1, so at least two rays are needed. Ends given in falling order make a fan that turns back.
std::vector<Vector3> Fan(float fromDegrees, float toDegrees, int rays) {
    std::vector<Vector3> fan;
    for (int i = 0; i < rays; ++i) {
        fan.push_back(Yaw(fromDegrees + (toDegrees - fromDegrees) * i / (rays - 1)));
    }
    return fan;
}

TEST(LevelAngle, GrowsWithYawRoundTheWholeTurn) {
    EXPECT_EQ(LevelAngle({0, 0, 1}), 0.0f);
    EXPECT_EQ(LevelAngle({1, 0, 0}), 1.0f);
    EXPECT_EQ(LevelAngle({0, 0, -1}), 2.0f);
    EXPECT_EQ(LevelAngle({-1, 0, 0}), 3.0f);
    // Starts below zero so that the first angle, exactly 0, passes the strict comparison.
    float previous = -1.0f;
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const Vector3 d = Yaw(static_cast<float>(tenth) * 0.1f);
        const float angle = LevelAngle(d);
        ASSERT_GT(angle, previous) << tenth;
        ASSERT_LT(angle, 4.0f) << tenth;
        // A quarter turn counts as 1, so the opposite direction lies 2 further on, wrapped at 4:
        // angle 3 gives 5, which becomes 1.
        ASSERT_NEAR(LevelAngle(d * -1.0f), std::fmod(angle + 2.0f, 4.0f), 1e-6f) << tenth;
        ASSERT_NEAR(LevelAngle(d * 7.0f), angle, 1e-6f) << tenth;
        previous = angle;
    }
}

TEST(RayFan, TakesLevelDirectionsInOrderOfYawWithinATurn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Vector3> fullTurn = Fan(-180.0f, 180.0f, 721);
    // The sines of -180 and 180 degrees round to tiny values of opposite sign, so the last ray is
    // copied from the first to close the turn exactly.
    fullTurn.back() = fullTurn.front();
    std::vector<Vector3> pastATurn = fullTurn;
    // Yaw -179 lies one degree beyond the closing ray, over ground the fan has already covered.
    pastATurn.push_back(Yaw(-179.0f));
    struct Case {
        const char* name;
        Vector3 origin;
        std::vector<Vector3> directions;
        bool taken;
    };
    // The extreme lengths are finite themselves but their squares are not usable: 1e20 squared
    // overflows a float to infinity, and 1e-25 squared underflows to zero.
    const std::vector<Case> cases{
        {"ahead, across yaw 0", {}, Fan(-45.0f, 45.0f, 91), true},
        {"behind, across yaw 180", {}, Fan(135.0f, 225.0f, 91), true},
        {"one ray", {}, {Yaw(10.0f)}, true},
        {"a ray twice, then a longer one", {}, {Yaw(10.0f), Yaw(10.0f), Yaw(11.0f) * 3.0f}, true},
        {"a full turn back at the first ray", {}, fullTurn, true},
        {"past a full turn", {}, pastATurn, false},
        {"turning back", {}, Fan(45.0f, -45.0f, 91), false},
        {"none", {}, {}, false},
        {"tilted", {}, {Yaw(0.0f), {0.5f, 0.01f, 1.0f}, Yaw(40.0f)}, false},
        {"a zero direction", {}, {Yaw(0.0f), Vector3::Zero(), Yaw(40.0f)}, false},
        {"a direction of NaN", {}, {Yaw(0.0f), {nan, 0.0f, 1.0f}}, false},
        {"a direction too long to square", {}, {Yaw(0.0f), Yaw(10.0f) * 1e20f}, false},
        {"a direction too short to square", {}, {Yaw(0.0f), Yaw(10.0f) * 1e-25f}, false},
        {"from nowhere", {nan, 0.0f, 0.0f}, Fan(-45.0f, 45.0f, 9), false},
    };
    for (const Case& c : cases) {
        RayFan fan;
        EXPECT_EQ(fan.Assign(c.origin, c.directions, 10.0f), c.taken) << c.name;
    }
}

// The rays in the runs a box's footprint gets hold every ray that meets it,
// worked out in double precision, and not many more: for small and large
// boxes near and far, fans across the seams and round the whole turn, and
// rays aimed at the corners themselves.
TEST(RayFan, RaysFacingABoxHoldEveryRayThatMeetsIt) {
    RandomGenerator random(6);
    const Vector3 origin{1.5f, 2.0f, -3.0f};
    std::vector<Vector3> fullTurn = Fan(-180.0f, 180.0f, 1441);
    fullTurn.back() = fullTurn.front();
    // The first fan crosses yaw 0 and the second yaw 180. The last has only 7 rays, 15 degrees
    // apart, so a small box can fall between two of them.
    const std::vector<std::vector<Vector3>> fans{Fan(-45.0f, 45.0f, 901), Fan(100.0f, 260.0f, 801),
                                                 fullTurn, Fan(-90.0f, 0.0f, 7)};
    int met = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const Vector3 center{random.Range(-30.0f, 30.0f), 0.0f, random.Range(-30.0f, 30.0f)};
        // Even trials get the tiny boxes. Every fourth trial is even too, so the rays aimed at
        // corners always go with tiny boxes.
        const float spread = trial % 2 == 0 ? 0.05f : 6.0f;
        const Aabb box =
            Aabb::Around(center, {random.Range(0.01f, spread), 1.0f, random.Range(0.01f, spread)});
        // Taken by value, because the corner rays are added and sorted in for this trial's box
        // alone.
        for (std::vector<Vector3> directions : fans) {
            // Aimed at the corners, then put back in order of yaw.
            if (trial % 4 == 0) {
                for (const float x : {box.min.x, box.max.x}) {
                    for (const float z : {box.min.z, box.max.z}) {
                        directions.push_back({x - origin.x, 0.0f, z - origin.z});
                    }
                }
                // This order starts at yaw -180, so in the second fan yaw 200 sorts as -160 and
                // comes before yaw 100. The list still rises within one turn.
                std::sort(directions.begin(), directions.end(), [](Vector3 a, Vector3 b) {
                    return std::atan2(a.x, a.z) < std::atan2(b.x, b.z);
                });
            }
            RayFan fan;
            ASSERT_TRUE(fan.Assign(origin, directions, 100.0f));
            RayFan::Run runs[3];
            const int runCount = fan.RaysFacing(box, runs);
            const auto inRuns = [&](int ray) {
                for (int r = 0; r < runCount; ++r) {
                    if (ray >= runs[r].first && ray < runs[r].end) {
                        return true;
                    }
                }
                return false;
            };
            int meeting = 0;
            int taken = 0;
            for (int ray = 0; ray < fan.Count(); ++ray) {
                const double dx = directions[ray].x;
                const double dz = directions[ray].z;
                // At unit length, enter and exit are distances. The boxes lie less than 60 from
                // the origin, so the reach of 100 given to the fan rules none out.
                const double scale = 1.0 / std::sqrt(dx * dx + dz * dz);
                double enter = 0.0;
                double exit = 1e9;
                for (const auto& [low, high, from, along] :
                     {std::tuple{box.min.x, box.max.x, origin.x, dx * scale},
                      std::tuple{box.min.z, box.max.z, origin.z, dz * scale}}) {
                    // A ray parallel to this pair of sides is between them all along or not at
                    // all. An exit of -1 lies below any enter, and skipping on avoids dividing by
                    // zero.
                    if (along == 0.0) {
                        exit = from < low || from > high ? -1.0 : exit;
                        continue;
                    }
                    const double t1 = (low - from) / along;
                    const double t2 = (high - from) / along;
                    // With x sides at 3.5 and 5.5, origin 1.5 and along 0.5, the ray is between
                    // them from 4 to 8. A negative along swaps t1 and t2, hence min and max.
                    enter = std::max(enter, std::min(t1, t2));
                    exit = std::min(exit, std::max(t1, t2));
                }
                const bool meets = enter <= exit;
                meeting += meets;
                taken += inRuns(ray);
                ASSERT_TRUE(!meets || inRuns(ray)) << trial << " ray " << ray;
            }
            // The arc is padded by a hair, which costs a ray or two at
            // each end, unless the box holds or hugs the origin.
            if (taken < fan.Count()) {
                EXPECT_LE(taken, meeting + 4) << trial;
            }
            met += meeting;
        }
    }
    // Without rays that really meet boxes, the checks above would pass with nothing tested.
    EXPECT_GT(met, 1000);
}

}  // namespace
}  // namespace engine
