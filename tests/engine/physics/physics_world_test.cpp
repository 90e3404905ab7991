/*
 * Drives the physics world directly, with shapes, poses, layers, trigger flags and integer keys in
 * place of scene objects. A shape that is added yields an id, queries answer with ids, and the
 * tests turn those back into keys to see which shape was meant. Keys also settle order: ties
 * between equal hits, overlap results and the two sides of a trigger pair follow the lower key,
 * not the order of insertion. Ids go stale on removal, even though their slots are used again.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/platform/log_capture.h"
#include "engine/platform/random_generator.h"

namespace engine {
namespace {

Pose At(Vector3 position) {
    return {position, Quaternion::Identity()};
}

// Centre first, then full size: placed at z = 2 it spans 1.5 to 2.5.
const BoxShape kUnitBox{{}, {1, 1, 1}};

// The arguments after the pose are layer, trigger flag and key, so the boxes with keys 1, 2 and 3
// stand in that order along the ray.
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
    // Layer 3 gives key 1 with triggers and key 3 without, passing the box on layer 5. The full
    // mask without triggers skips key 1 and stops at key 2.
    for (const Case& c : {Case{1u << 3, true, 1}, Case{1u << 3, false, 3}, Case{1u << 5, true, 2},
                          Case{~0u, false, 2}}) {
        ASSERT_TRUE(world.Raycast({}, Vector3::Forward(), 100, c.mask, c.triggers, hit));
        EXPECT_EQ(world.Key(hit.proxy), c.key);
    }
    EXPECT_FALSE(world.Raycast({}, Vector3::Forward(), 100, 1u << 7, true, hit));
    // A negative or NaN length and a NaN direction must count as misses, while an infinite length
    // is a valid way to ask for no limit.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(world.Raycast({}, Vector3::Forward(), -1, ~0u, true, hit));
    EXPECT_FALSE(world.Raycast({}, Vector3::Forward(), nan, ~0u, true, hit));
    EXPECT_FALSE(world.Raycast({}, {nan, 0, 1}, 100, ~0u, true, hit));
    EXPECT_TRUE(world.Raycast({}, Vector3::Forward(), std::numeric_limits<float>::infinity(), ~0u,
                              true, hit));
}

TEST(PhysicsWorld, EqualHitsGoToTheLowerKeyWhateverTheTree) {
    PhysicsWorld world;
    // All four boxes coincide, so every hit is at the same distance. The winner, key 3, is neither
    // the first nor the last added, which rules out insertion order as the tie-break.
    for (int key : {7, 3, 9, 5}) {
        world.Add(kUnitBox, At({0, 0, 3}), 0, false, key);
    }
    RayHit hit;
    ASSERT_TRUE(world.Raycast({}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 3);
}

TEST(PhysicsWorld, MovedReshapedAndRemovedShapesAreSeenAsTheyAreNow) {
    PhysicsWorld world;
    std::vector<PhysicsWorld::ProxyId> ids;
    for (int i = 0; i < 40; ++i) {
        // Boxes stand 3 apart, so a ray at x = 30 meets the one with key 10 and no neighbour.
        ids.push_back(world.Add(kUnitBox, At({float(i) * 3, 0, 10}), 0, false, i));
    }
    RayHit hit;
    ASSERT_TRUE(world.Raycast({30, 0, 0}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 10);

    // Box 10 moves back while box 25, until now at x = 75, becomes a sphere of radius 1 in front
    // of it. The sphere's near point is 5 - 1 = 4 away, and both shapes keep their ids and keys.
    world.Place(ids[10], kUnitBox, At({30, 0, 20}));
    world.Place(ids[25], SphereShape{{}, 1}, At({30, 0, 5}));
    ASSERT_TRUE(world.Raycast({30, 0, 0}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 25);
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);

    // With the sphere gone the ray must reach box 10 at its new depth, z = 20.
    world.Remove(ids[25]);
    ASSERT_TRUE(world.Raycast({30, 0, 0}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 10);
    const PhysicsWorld::ProxyId reused = world.Add(kUnitBox, At({30, 0, 2}), 0, false, 99);
    EXPECT_EQ(PhysicsWorld::Slot(reused), PhysicsWorld::Slot(ids[25]))
        << "freed slots are handed out again";
    EXPECT_NE(reused, ids[25]) << "under a new id";
    ASSERT_TRUE(world.Raycast({30, 0, 0}, Vector3::Forward(), 100, ~0u, true, hit));
    EXPECT_EQ(world.Key(hit.proxy), 99);
    // One removal and one addition cancel out, leaving 40.
    EXPECT_EQ(world.Count(), 40);
}

// An id kept past its shape's removal names nothing, even once a new shape
// takes its slot: every operation refuses it, says so, and leaves the new
// shape as it is.
TEST(PhysicsWorld, AnIdKeptPastItsRemovalIsRefusedEvenOnceItsSlotIsReused) {
    PhysicsWorld world;
    const PhysicsWorld::ProxyId stale = world.Add(kUnitBox, At({0, 0, 5}), 0, false, 1);
    ASSERT_TRUE(world.Remove(stale));
    // Same shape, pose and layer as the removed one, so only the id tells the two apart.
    const PhysicsWorld::ProxyId fresh = world.Add(kUnitBox, At({0, 0, 5}), 0, false, 2);
    ASSERT_EQ(PhysicsWorld::Slot(fresh), PhysicsWorld::Slot(stale));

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
    // The query itself would expose a leaked change: layer 7 is outside the mask, a trigger is not
    // asked for, and a box moved to z = 50 would be hit at 49.5 instead of 4.5.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, Vector3::Forward(), 100, 1u, false, hit))
        << "still where it was, on layer 0 and solid";
    EXPECT_EQ(hit.proxy, fresh);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);

    EXPECT_FALSE(world.Contains(PhysicsWorld::kNoProxy));
    EXPECT_FALSE(world.Contains(PhysicsWorld::Slot(fresh) + 1)) << "a slot never handed out";
}

TEST(PhysicsWorld, ManyRaysFromOnePointHitWhatEachRayAloneHits) {
    // The fixed seed repeats the same layout from run to run, so a mismatch can be reproduced.
    RandomGenerator random(21);
    PhysicsWorld world;
    const std::vector<Vector3> corners{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const auto square = TriangleMesh::Create(corners, std::vector<int>{0, 1, 2, 0, 2, 3});
    for (int i = 0; i < 120; ++i) {
        const Pose pose{
            {random.Range(-20.0f, 20.0f), random.Range(-3.0f, 3.0f), random.Range(-20.0f, 20.0f)},
            Quaternion::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0)};
        const Shape shapes[] = {BoxShape{{}, {1, 2, 3}}, SphereShape{{}, 1.5f},
                                CapsuleShape{{}, 0.5f, 3, 1}, MeshShape{square}};
        // The cycles of 4, 3 and 7 share no factor, so each kind of shape turns up on each layer
        // both as a trigger and as a solid.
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
        // Steps of 0.4 degrees from -60 to 60; ray 150 has yaw 0 and points straight along +z.
        const float yaw = (-60.0f + 120.0f * i / 300) * Mathf::kDeg2Rad;
        directions.push_back({std::sin(yaw), 0, std::cos(yaw)});
    }
    for (int i = 0; i < 50; ++i) {
        // These are left unnormalized, so both queries must treat a direction's length alike.
        directions.push_back(
            {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)});
    }
    directions.push_back(Vector3::Zero());
    const Vector3 origin{0.3f, 0.2f, -25};
    // The second mask admits layers 0 and 1 and drops layer 2.
    for (const std::uint32_t mask : {~0u, 0b011u}) {
        for (const bool triggers : {true, false}) {
            std::vector<RayHit> many(directions.size());
            const int found = world.RaycastMany(origin, directions, 60.0f, mask, triggers, many);
            int expected = 0;
            for (std::size_t i = 0; i < directions.size(); ++i) {
                RayHit one;
                const bool hit = world.Raycast(origin, directions[i], 60.0f, mask, triggers, one);
                expected += hit;
                // A miss is marked by proxy -1; the other fields are compared only for hits.
                // Equality is exact, so the batched path may not round differently from the single
                // one.
                ASSERT_EQ(many[i].proxy, hit ? one.proxy : -1) << i;
                if (hit) {
                    ASSERT_EQ(many[i].distance, one.distance) << i;
                    ASSERT_EQ(many[i].normal, one.normal) << i;
                    ASSERT_EQ(many[i].point, one.point) << i;
                }
            }
            EXPECT_EQ(found, expected);
            // Of 352 directions more than 100 must hit, otherwise the agreement would prove
            // little.
            EXPECT_GT(found, 100);
        }
    }
}

TEST(PhysicsWorld, OverlapSphereOrdersByKey) {
    PhysicsWorld world;
    world.Add(kUnitBox, At({1, 0, 0}), 0, false, 30);
    world.Add(kUnitBox, At({-1, 0, 0}), 0, false, 10);
    world.Add(kUnitBox, At({0, 0, 1}), 1, false, 20);
    world.Add(kUnitBox, At({0, 0, -1}), 0, true, 5);
    world.Add(kUnitBox, At({0, 0, 9}), 0, false, 1);
    std::vector<PhysicsWorld::ProxyId> found;
    // Key 20 fails the mask, key 5 is a trigger and key 1 is out of reach. Keys 10 and 30 remain,
    // sorted although 30 was added first.
    world.OverlapSphere({}, 1.0f, 1u, false, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(world.Key(found[0]), 10);
    EXPECT_EQ(world.Key(found[1]), 30);
    // The vector still holds two results here; a negative radius must empty it, not leave them
    // behind.
    world.OverlapSphere({}, -1.0f, ~0u, true, found);
    EXPECT_TRUE(found.empty());
}

TEST(PhysicsWorld, TriggerPairs) {
    PhysicsWorld world;
    // Along x, a covers -0.5 to 0.5, b covers 0 to 1 and c covers -1.4 to -0.4. So a overlaps both
    // others, while b and c stay 0.4 apart.
    const auto a = world.Add(kUnitBox, At({0, 0, 0}), 1, true, 4);
    const auto b = world.Add(kUnitBox, At({0.5f, 0, 0}), 1, true, 2);
    const auto c = world.Add(kUnitBox, At({-0.9f, 0, 0}), 2, false, 3);
    world.Add(kUnitBox, At({-1.8f, 0, 0}), 2, false, 1);   // touches c only: no trigger
    world.Add(kUnitBox, At({1.505f, 0, 0}), 1, false, 5);  // 0.005 from b
    LayerCollisionMatrix matrix;
    std::vector<PhysicsWorld::ProxyPair> pairs;

    world.FindTriggerPairs(matrix, 0.0f, pairs);
    const std::vector<PhysicsWorld::ProxyPair> expected{{b, a}, {c, a}};
    EXPECT_EQ(pairs, expected) << "two triggers make one pair; the lower key goes first";

    // The margin of 0.01 bridges the gap between b, ending at 1, and the box starting at 1.005,
    // which adds a third pair.
    world.FindTriggerPairs(matrix, 0.01f, pairs);
    EXPECT_EQ(pairs.size(), 3u) << "within the contact offset";

    // Drops the pair of c and a, which lie on layers 2 and 1; a and b share layer 1 and remain.
    matrix.IgnoreLayerCollision(1, 2);
    world.FindTriggerPairs(matrix, 0.0f, pairs);
    EXPECT_EQ(pairs, (std::vector<PhysicsWorld::ProxyPair>{{b, a}}));

    // a and b still overlap, but a pair needs at least one trigger.
    world.SetTrigger(a, false);
    world.SetTrigger(b, false);
    world.FindTriggerPairs(matrix, 0.0f, pairs);
    EXPECT_TRUE(pairs.empty());
}

}  // namespace
}  // namespace engine
