/*
 * Checks PhysicsWorld on its own, with no scene objects: shapes go in with a pose, a layer, a
 * trigger flag and a key, and are then addressed by the id that Add returns. The small tests cover
 * filtering, ties, changes to shapes, stale ids, overlaps and trigger pairs with hand-placed
 * boxes. The large ones fill a world from a seeded generator and cast many rays as a batch. There
 * the single Raycast serves as the reference, and the batch has to agree with it exactly,
 * whichever route the batch takes inside.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/physics/detail/ray_fan.h"
#include "engine/platform/log_capture.h"
#include "engine/platform/random_generator.h"

namespace engine {
namespace {

Pose At(Vector3 position) {
    return {position, Quaternion::Identity()};
}

// Its faces lie half a unit from the pose, so a ray from the origin meets a box at z = 5 after
// 4.5.
const BoxShape kUnitBox{{}, {1, 1, 1}};

// Casts the rays as one batch and one by one and asserts that every ray
// finds the same shape at the same distance, normal and point; `found` is
// how many of the batch hit.
void ExpectBatchAsSingleCasts(PhysicsWorld& world, Vector3 origin,
                              const std::vector<Vector3>& directions, float maxDistance,
                              std::uint32_t mask, bool triggers, int& found) {
    // One slot for each direction, in the same order; a miss keeps its slot.
    std::vector<RayHit> many(directions.size());
    // The count goes out through a reference because the ASSERT macros return early and so need a
    // function that returns void. Callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    found = world.RaycastMany(origin, directions, maxDistance, mask, triggers, many);
    int expected = 0;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        RayHit one;
        const bool hit = world.Raycast(origin, directions[i], maxDistance, mask, triggers, one);
        expected += hit;
        // A proxy of -1 marks a miss. The other fields are compared only on a hit, so nothing is
        // asked of them otherwise.
        ASSERT_EQ(many[i].proxy, hit ? one.proxy : -1) << i;
        if (hit) {
            // Compared without tolerance: the batch must arrive at the same floats as the single
            // cast, not merely close ones.
            ASSERT_EQ(many[i].distance, one.distance) << i;
            ASSERT_EQ(many[i].normal, one.normal) << i;
            ASSERT_EQ(many[i].point, one.point) << i;
        }
    }
    EXPECT_EQ(found, expected);
}

// Three boxes in one line at z = 2, 4 and 6, keyed 1 to 3 from near to far, so the key of the hit
// shows how many were skipped.
TEST(PhysicsWorld, RaysSkipWhatTheyShouldNotSee) {
    PhysicsWorld world;
    world.Add(kUnitBox, At({0, 0, 2}), 3, true, 1);   // a trigger
    world.Add(kUnitBox, At({0, 0, 4}), 5, false, 2);  // another layer
    world.Add(kUnitBox, At({0, 0, 6}), 3, false, 3);
    RayHit hit;
    struct Case {
        std::uint32_t mask;
        bool triggers;
        int key;
    };
    // Layer 3 without triggers passes the trigger at 2 and the layer 5 box at 4 and ends at key 3.
    // All layers without triggers stop one box sooner, at key 2.
    for (const Case& c : {Case{1u << 3, true, 1}, Case{1u << 3, false, 3}, Case{1u << 5, true, 2},
                          Case{~0u, false, 2}}) {
        ASSERT_TRUE(world.Raycast({}, Vector3::Forward(), 100, c.mask, c.triggers, hit));
        EXPECT_EQ(world.Key(hit.proxy), c.key);
    }
    // No shape is on layer 7, so even a ray that runs through all three boxes finds nothing.
    EXPECT_FALSE(world.Raycast({}, Vector3::Forward(), 100, 1u << 7, true, hit));
    // A negative or NaN limit and a NaN direction are answered with a miss, while an infinite
    // limit is a valid way to ask for no limit.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(world.Raycast({}, Vector3::Forward(), -1, ~0u, true, hit));
    EXPECT_FALSE(world.Raycast({}, Vector3::Forward(), nan, ~0u, true, hit));
    EXPECT_FALSE(world.Raycast({}, {nan, 0, 1}, 100, ~0u, true, hit));
    EXPECT_TRUE(world.Raycast({}, Vector3::Forward(), std::numeric_limits<float>::infinity(), ~0u,
                              true, hit));
}

// Four identical boxes are all met at 2.5, so distance cannot decide between them. The lowest key,
// 3, is neither the first nor the last added, so picking by order of insertion would fail.
TEST(PhysicsWorld, EqualHitsGoToTheLowerKeyWhateverTheTree) {
    PhysicsWorld world;
    for (int key : {7, 3, 9, 5}) {
        world.Add(kUnitBox, At({0, 0, 3}), 0, false, key);
    }
    RayHit hit;
    ASSERT_TRUE(world.Raycast({}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 3);
}

// The same ray is cast after each change, so a query that still worked from old bounds would
// report the wrong key.
TEST(PhysicsWorld, MovedReshapedAndRemovedShapesAreSeenAsTheyAreNow) {
    PhysicsWorld world;
    std::vector<PhysicsWorld::ProxyId> ids;
    for (int i = 0; i < 40; ++i) {
        // The boxes stand 3 apart on x and are 1 wide, so a ray along z at x = 30 can meet only
        // number 10.
        ids.push_back(world.Add(kUnitBox, At({float(i) * 3, 0, 10}), 0, false, i));
    }
    RayHit hit;
    ASSERT_TRUE(world.Raycast({30, 0, 0}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 10);

    // Box 10 moves back to z = 20, and shape 25, once a box at x = 75, becomes a sphere in front
    // of it. The sphere's radius of 1 puts the hit at 5 - 1 = 4.
    world.Place(ids[10], kUnitBox, At({30, 0, 20}));
    world.Place(ids[25], SphereShape{{}, 1}, At({30, 0, 5}));
    ASSERT_TRUE(world.Raycast({30, 0, 0}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 25);
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);

    world.Remove(ids[25]);
    // With the sphere gone, the ray goes on to box 10 at its new place.
    ASSERT_TRUE(world.Raycast({30, 0, 0}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 10);
    const PhysicsWorld::ProxyId reused = world.Add(kUnitBox, At({30, 0, 2}), 0, false, 99);
    EXPECT_EQ(PhysicsWorld::Slot(reused), PhysicsWorld::Slot(ids[25]))
        << "freed slots are handed out again";
    EXPECT_NE(reused, ids[25]) << "under a new id";
    ASSERT_TRUE(world.Raycast({30, 0, 0}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 99);
    // Forty added, one removed and one added again.
    EXPECT_EQ(world.Count(), 40);
}

// An id kept past its shape's removal names nothing, even once a new shape
// takes its slot: every operation refuses it, says so, and leaves the new
// shape as it is.
TEST(PhysicsWorld, AnIdKeptPastItsRemovalIsRefusedEvenOnceItsSlotIsReused) {
    PhysicsWorld world;
    const PhysicsWorld::ProxyId stale = world.Add(kUnitBox, At({0, 0, 5}), 0, false, 1);
    ASSERT_TRUE(world.Remove(stale));
    // Put exactly where the removed box was, so that anything done to it through the old id would
    // show in the checks below.
    const PhysicsWorld::ProxyId fresh = world.Add(kUnitBox, At({0, 0, 5}), 0, false, 2);
    ASSERT_EQ(PhysicsWorld::Slot(fresh), PhysicsWorld::Slot(stale));

    // Starts only after the setup, so the count below covers the refusals alone: Place, SetLayer,
    // SetTrigger, Placed, Key and Remove make six.
    LogCapture log;
    EXPECT_FALSE(world.Contains(stale));
    EXPECT_FALSE(world.Place(stale, kUnitBox, At({0, 0, 50})));
    EXPECT_FALSE(world.SetLayer(stale, 7));
    EXPECT_FALSE(world.SetTrigger(stale, true));
    EXPECT_EQ(world.Placed(stale), nullptr);
    EXPECT_EQ(world.Key(stale), std::nullopt);
    EXPECT_FALSE(world.Remove(stale));
    EXPECT_EQ(log.Count(LogLevel::Error), 6) << "each refusal but the silent Contains says so";

    EXPECT_TRUE(world.Contains(fresh));
    EXPECT_EQ(world.Count(), 1);
    RayHit hit;
    // The mask takes only layer 0 and triggers are off, so this would miss had SetLayer or
    // SetTrigger reached the new shape. The distance of 4.5 then shows that Place did not move it
    // to 50.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, Vector3::Forward(), 100, 1u, false, hit))
        << "still where it was, on layer 0 and solid";
    EXPECT_EQ(hit.proxy, fresh);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);

    EXPECT_FALSE(world.Contains(PhysicsWorld::kNoProxy));
    // Only one slot has been used so far, so the next one up is unknown to the world.
    EXPECT_FALSE(world.Contains(PhysicsWorld::Slot(fresh) + 1)) << "a slot never handed out";
}

TEST(PhysicsWorld, ManyRaysFromOnePointHitWhatEachRayAloneHits) {
    // A fixed seed, so that a failure comes back on the next run.
    RandomGenerator random(21);
    PhysicsWorld world;
    const std::vector<Vector3> corners{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const auto square = TriangleMesh::Create(corners, std::vector<int>{0, 1, 2, 0, 2, 3});
    // Box, sphere, capsule and mesh take turns. The layers cycle through 0 to 2 and every seventh
    // shape is a trigger, so the kinds mix with both filters.
    for (int i = 0; i < 120; ++i) {
        const Pose pose{
            {random.Range(-20.0f, 20.0f), random.Range(-3.0f, 3.0f), random.Range(-20.0f, 20.0f)},
            Quaternion::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0)};
        const Shape shapes[] = {BoxShape{{}, {1, 2, 3}}, SphereShape{{}, 1.5f},
                                CapsuleShape{{}, 0.5f, 3, 1}, MeshShape{square}};
        world.Add(shapes[i % 4], pose, i % 3, i % 7 == 0, i);
    }
    // Boxes turned only by quarter turns are tested as world boxes, four
    // rays at a time.
    for (int i = 120; i < 160; ++i) {
        const Pose pose{
            {random.Range(-20.0f, 20.0f), random.Range(-3.0f, 3.0f), random.Range(-20.0f, 20.0f)},
            Quaternion::Euler(0, 90.0f * static_cast<float>(i % 4), 0)};
        world.Add(BoxShape{{}, {random.Range(0.5f, 3.0f), 2, random.Range(0.5f, 3.0f)}}, pose,
                  i % 3, i % 7 == 0, i);
    }
    // A fan as a vision cone casts it, plus stray rays and a zero one.
    std::vector<Vector3> directions;
    for (int i = 0; i < 301; ++i) {
        // 301 rays from -60 to 60 degrees, 0.4 degrees apart.
        const float yaw = (-60.0f + 120.0f * i / 300) * Mathf::kDeg2Rad;
        directions.push_back({std::sin(yaw), 0, std::cos(yaw)});
    }
    for (int i = 0; i < 50; ++i) {
        directions.push_back(
            {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)});
    }
    directions.push_back(Vector3::Zero());
    // The shapes' centres lie between -20 and 20 on z, so the fan looks into the crowd from in
    // front of it.
    const Vector3 origin{0.3f, 0.2f, -25};
    // The second mask leaves out layer 2; together with the trigger flag this makes four passes
    // over the same rays.
    for (const std::uint32_t mask : {~0u, 0b011u}) {
        for (const bool triggers : {true, false}) {
            int found = 0;
            ASSERT_NO_FATAL_FAILURE(
                ExpectBatchAsSingleCasts(world, origin, directions, 60.0f, mask, triggers, found));
            // Two empty results would agree as well, so each pass must hit with a good share of
            // its 352 rays.
            EXPECT_GT(found, 100);
        }
    }
}

// A room for level fans: turned and world boxes, spheres, standing and
// lying capsules and a wall of triangles, some of them triggers or on
// another layer, a floor below the rays, and the vertical edges of the
// boxes for rays to graze.
struct FanRoom {
    PhysicsWorld world;
    // Points on the vertical edges of the boxes, at the height of their centres.
    std::vector<Vector3> edges;

    FanRoom() {
        RandomGenerator random(5);
        // Four wide and three high, with its lower edge at the pose. Placed at height 1, that edge
        // is level with the rays cast at this height.
        const auto wall =
            TriangleMesh::Create(std::vector<Vector3>{{-2, 0, 0}, {-2, 3, 0}, {2, 3, 0}, {2, 0, 0}},
                                 std::vector<int>{0, 1, 2, 0, 2, 3});
        int key = 0;
        // One unit thick and centred at -0.5, so its top is at 0, below rays cast at height 1. It
        // takes key 0, which gives shape i of the loop key i + 1.
        world.Add(BoxShape{{}, {60, 1, 60}}, At({0, -0.5f, 0}), 0, false, key++);
        for (int i = 0; i < 80; ++i) {
            const Vector3 at{random.Range(-25.0f, 25.0f), 1.0f, random.Range(-25.0f, 25.0f)};
            const int kind = i % 6;
            // Turned by any yaw, or by quarter turns into world boxes.
            const float yaw =
                kind == 1 ? 90.0f * static_cast<float>(i % 4) : random.Range(0.0f, 360.0f);
            const Pose pose{at, Quaternion::Euler(0, yaw, 0)};
            const Vector3 size{random.Range(0.5f, 4.0f), 2.0f, random.Range(0.5f, 4.0f)};
            // All six shapes are built on every pass and one is picked, so the sphere's radius is
            // drawn from the generator whatever the kind.
            const Shape shapes[] = {BoxShape{{}, size},
                                    BoxShape{{}, size},
                                    SphereShape{{}, random.Range(0.3f, 1.5f)},
                                    CapsuleShape{{}, 0.4f, 2.0f, 1},
                                    CapsuleShape{{}, 0.4f, 3.0f, 0},
                                    MeshShape{wall}};
            // Every fifth shape goes on layer 1 and every seventh is a trigger. Neither step
            // divides the cycle of six kinds, so each kind meets both filters.
            world.Add(shapes[kind], pose, i % 5 == 4 ? 1 : 0, i % 7 == 3, key++);
            if (kind < 2) {
                for (const float sx : {-0.5f, 0.5f}) {
                    for (const float sz : {-0.5f, 0.5f}) {
                        // The corners are turned with the box, so the points stay on its edges at
                        // any yaw.
                        edges.push_back(at + pose.rotation * Vector3{sx * size.x, 0, sz * size.z});
                    }
                }
            }
        }
    }

    // Walks the ids upwards from 0 until one holds the key. The key must belong to a shape in the
    // room, as nothing else ends the loop. Contains is asked first because it refuses an id
    // silently, where Key logs an error.
    const PlacedShape& Placed(int key) const {
        for (PhysicsWorld::ProxyId id = 0;; ++id) {
            if (world.Contains(id) && world.Key(id) == key) {
                return *world.Placed(id);
            }
        }
    }
};

// Both ends are included, so the step is the span divided by rays - 1 and at least two rays are
// needed: -60 to 60 with 301 rays gives 0.4 degrees. Yaw 0 looks along +z and grows towards +x.
std::vector<Vector3> LevelFan(float fromDegrees, float toDegrees, int rays) {
    std::vector<Vector3> fan;
    for (int i = 0; i < rays; ++i) {
        const float yaw =
            (fromDegrees + (toDegrees - fromDegrees) * i / (rays - 1)) * Mathf::kDeg2Rad;
        fan.push_back({std::sin(yaw), 0, std::cos(yaw)});
    }
    return fan;
}

// Level directions from `origin` to each of `points`, by yaw.
std::vector<Vector3> Towards(Vector3 origin, const std::vector<Vector3>& points) {
    std::vector<Vector3> directions;
    for (const Vector3& point : points) {
        // Not normalized, so the directions have different lengths, each reaching to its point.
        directions.push_back({point.x - origin.x, 0, point.z - origin.z});
    }
    // Sorted from -180 to 180 degrees, since the sweep takes a fan only when its rays come in
    // order of yaw.
    std::sort(directions.begin(), directions.end(),
              [](Vector3 a, Vector3 b) { return std::atan2(a.x, a.z) < std::atan2(b.x, b.z); });
    return directions;
}

// One batch of rays cast into the room, with the route it is expected to take.
struct FanCase {
    const char* name;
    Vector3 origin;
    std::vector<Vector3> directions;
    float maxDistance;
    // Whether the batch is a fan the sweep takes, or goes to the packets.
    bool swept;
};

// Each case first asks RayFan whether it accepts the batch, then compares the batch with single
// casts in the world. The first check keeps the second honest: a fan refused without notice would
// still pass through the packets and leave the sweep untested.
TEST(PhysicsWorld, LevelFansHitWhatEachRayAloneHits) {
    FanRoom room;
    RandomGenerator random(9);
    const Vector3 open{0.3f, 1.0f, -26.0f};
    std::vector<Vector3> fullTurn = LevelFan(-180.0f, 180.0f, 1441);
    // The sine of -180 and of 180 degrees differ slightly in floats, so the first ray is copied to
    // make the turn close exactly.
    fullTurn.back() = fullTurn.front();
    std::vector<Vector3> stretched = LevelFan(-50.0f, 50.0f, 401);
    for (Vector3& direction : stretched) {
        // The length of a direction changes neither its yaw nor the distances reported, so this
        // fan must still be swept.
        direction *= random.Range(0.01f, 30.0f);
    }
    std::vector<Vector3> shuffled = LevelFan(-60.0f, 60.0f, 301);
    // Shuffles from the back, swapping entry i with one from 0 to i. This relies on the integer
    // Range leaving out its upper bound.
    for (std::size_t i = shuffled.size() - 1; i > 0; --i) {
        std::swap(shuffled[i], shuffled[random.Range(0, static_cast<int>(i) + 1)]);
    }
    // Key 7 is shape 6 of the loop, of kind 0: a box at a free yaw.
    const PlacedShape& box = room.Placed(7);
    const Vector3 inside = box.Center();
    // The boxes are centred at height 1 and are 2 high, so these rays run at about height 2, along
    // the top faces.
    const Vector3 onTop{open.x, box.Bounds().max.y, open.z};
    // Key 8 is shape 7, of kind 1: turned by 270 degrees and so still lined up with the axes, as
    // the assertion confirms.
    const PlacedShape& worldBox = room.Placed(8);
    ASSERT_TRUE(worldBox.IsWorldBox());
    // The next float below the face's x, which puts the origin outside the box by the smallest
    // possible step. Rays towards the box meet it almost at once, while the others leave it.
    const Vector3 againstFace{std::nextafter(worldBox.Bounds().min.x, -100.0f), 1.0f,
                              worldBox.Center().z};
    // The second case crosses 180 degrees, where atan2 jumps from one end of its range to the
    // other. The last two must be turned down by the sweep: one has its rays out of order, and in
    // the other a single y of 0.001 is enough to make the fan no longer level.
    const std::vector<FanCase> cases{
        {"ahead", open, LevelFan(-60.0f, 60.0f, 901), 60.0f, true},
        {"round the back, across the seam of yaw",
         {2.0f, 1.0f, 3.0f},
         LevelFan(120.0f, 240.0f, 601),
         60.0f,
         true},
        {"a full turn, back at the first ray", {2.0f, 1.0f, 3.0f}, fullTurn, 40.0f, true},
        {"short rays", {2.0f, 1.0f, 3.0f}, LevelFan(-170.0f, 170.0f, 701), 3.0f, true},
        {"of all lengths", open, stretched, 60.0f, true},
        {"from inside a turned box", inside, LevelFan(-180.0f, 179.0f, 719), 30.0f, true},
        {"level with the top of the boxes", onTop, LevelFan(-60.0f, 60.0f, 301), 60.0f, true},
        {"against the face of a box", againstFace, LevelFan(-180.0f, 179.0f, 719), 30.0f, true},
        {"grazing the edges of the boxes", open, Towards(open, room.edges), 80.0f, true},
        {"grazing them from among the boxes",
         {1.0f, 1.0f, 1.0f},
         Towards({1.0f, 1.0f, 1.0f}, room.edges),
         80.0f,
         true},
        {"out of order", open, shuffled, 60.0f, false},
        {"tilted", {2.0f, 1.0f, 3.0f}, {{1, 0, 1}, {1, 0.001f, 2}, {1, 0, 3}}, 60.0f, false},
    };
    for (const FanCase& c : cases) {
        SCOPED_TRACE(c.name);
        RayFan fan;
        EXPECT_EQ(fan.Assign(c.origin, c.directions, c.maxDistance), c.swept);
        for (const std::uint32_t mask : {~0u, 1u}) {
            for (const bool triggers : {true, false}) {
                int found = 0;
                ASSERT_NO_FATAL_FAILURE(ExpectBatchAsSingleCasts(
                    room.world, c.origin, c.directions, c.maxDistance, mask, triggers, found));
                EXPECT_GT(found, 0);
            }
        }
    }
}

// A guard walked to a waypoint far out of range once cast its cone from an
// infinite point, and the packets' check of their shared origin aborted.
TEST(PhysicsWorld, ManyRaysFromAPointThatIsNotFiniteHitNothing) {
    PhysicsWorld world;
    world.Add(kUnitBox, At({0, 0, 5}), 0, false, 1);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Vector3> directions;
    for (int i = 0; i < 40; ++i) {
        // Level rays at growing yaw alternate with one tilted direction repeated, so the batch is
        // not a level fan.
        directions.push_back(i % 2 == 0 ? Vector3(std::sin(i * 0.05f), 0, std::cos(i * 0.05f))
                                        : Vector3(0.1f, 0.2f, 1));
    }
    for (const Vector3 origin : {Vector3(-inf, nan, nan), Vector3(0, 0, inf), Vector3(nan, 0, 0)}) {
        // Filled with proxy 7 beforehand, so the -1 found below must have been written by the
        // call.
        std::vector<RayHit> hits(directions.size(), RayHit{7, {}, {}, 1.0f});
        EXPECT_EQ(world.RaycastMany(origin, directions, 50.0f, ~0u, true, hits), 0);
        for (const RayHit& hit : hits) {
            EXPECT_EQ(hit.proxy, -1);
        }
    }
    // The same directions from a finite origin do hit, which pins the misses above on the origin.
    std::vector<RayHit> hits(directions.size());
    EXPECT_GT(world.RaycastMany(Vector3::Zero(), directions, 50.0f, ~0u, true, hits), 0);
}

TEST(PhysicsWorld, OverlapSphereOrdersByKey) {
    PhysicsWorld world;
    world.Add(kUnitBox, At({1, 0, 0}), 0, false, 30);
    world.Add(kUnitBox, At({-1, 0, 0}), 0, false, 10);
    world.Add(kUnitBox, At({0, 0, 1}), 1, false, 20);
    world.Add(kUnitBox, At({0, 0, -1}), 0, true, 5);
    world.Add(kUnitBox, At({0, 0, 9}), 0, false, 1);
    std::vector<PhysicsWorld::ProxyId> found;
    // Of the five boxes, key 20 is on another layer, key 5 is a trigger and key 1 is out of reach.
    // The two that remain were added as 30, then 10, and come back the other way round.
    world.OverlapSphere({}, 1.0f, 1u, false, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(world.Key(found[0]), 10);
    EXPECT_EQ(world.Key(found[1]), 30);
    // A negative radius finds nothing, and the two ids left from the call before must be cleared.
    world.OverlapSphere({}, -1.0f, ~0u, true, found);
    EXPECT_TRUE(found.empty());
}

// The boxes overlap in a row along x: a spans -0.5 to 0.5, b 0 to 1 and c -1.4 to -0.4. So a meets
// both b and c, while b and c stay 0.4 apart.
TEST(PhysicsWorld, TriggerPairs) {
    PhysicsWorld world;
    const auto a = world.Add(kUnitBox, At({0, 0, 0}), 1, true, 4);
    const auto b = world.Add(kUnitBox, At({0.5f, 0, 0}), 1, true, 2);
    const auto c = world.Add(kUnitBox, At({-0.9f, 0, 0}), 2, false, 3);
    world.Add(kUnitBox, At({-1.8f, 0, 0}), 2, false, 1);   // touches c only: no trigger
    world.Add(kUnitBox, At({1.505f, 0, 0}), 1, false, 5);  // 0.005 from b
    LayerCollisionMatrix matrix;
    std::vector<PhysicsWorld::ProxyPair> pairs;

    world.FindTriggerPairs(matrix, 0.0f, pairs);
    // The pairs are ordered too: b has key 2 and c key 3, and both come before a with key 4.
    const std::vector<PhysicsWorld::ProxyPair> expected{{b, a}, {c, a}};
    EXPECT_EQ(pairs, expected) << "two triggers make one pair; the lower key goes first";

    // The offset of 0.01 bridges the gap of 0.005 between b and the last box and adds a third
    // pair.
    world.FindTriggerPairs(matrix, 0.01f, pairs);
    EXPECT_EQ(pairs.size(), 3u) << "within the contact offset";

    // Layers 1 and 2 now ignore each other, which drops the pair of c and a. The pair within layer
    // 1 stays.
    matrix.IgnoreLayerCollision(1, 2);
    world.FindTriggerPairs(matrix, 0.0f, pairs);
    EXPECT_EQ(pairs, (std::vector<PhysicsWorld::ProxyPair>{{b, a}}));

    // The boxes still overlap, but a pair needs at least one trigger.
    world.SetTrigger(a, false);
    world.SetTrigger(b, false);
    world.FindTriggerPairs(matrix, 0.0f, pairs);
    EXPECT_TRUE(pairs.empty());
}

}  // namespace
}  // namespace engine
