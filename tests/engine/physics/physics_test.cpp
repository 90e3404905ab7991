/*
 * Checks the static Physics queries end to end, from scene objects with colliders down to the hits
 * that come back. The tests place unit boxes at known spots, so each distance follows from a box
 * face half a unit from its centre. Single rays, batches of rays and sphere overlaps are each
 * asked for what they should see and what they should pass over. Most tests run in the world the
 * fixture sets up. The last one builds its own worlds, because it checks what the static queries
 * reach once one world has gone and another has come.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/log_capture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

class PhysicsQueries : public test::WorldFixture {
protected:
    // A unit box at `position` on `layer`.
    BoxCollider* Box(const char* name, Vector3 position, int layer = 0, bool isTrigger = false) {
        // The trigger flag is set after the component is added, so the queries have to honour a
        // flag that changes on a collider that already exists.
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        auto* box = object->AddComponent<BoxCollider>();
        box->isTrigger = isTrigger;
        return box;
    }
};

// The far box is created first, so a query that merely returned the oldest collider would fail
// here.
TEST_F(PhysicsQueries, RaycastReportsTheFirstHit) {
    Box("Far", {0, 0, 10});
    BoxCollider* near = Box("Near", {0, 0, 5});

    RaycastHit hit;
    // The direction has length 2, yet the distance comes back in world units: the near face lies
    // at 5 - 0.5 = 4.5, not at 2.25 direction lengths.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 2}), hit, 100.0f));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.transform(), near->transform());
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3::Back());

    // The face at 4.5 lies just beyond the limit of 4.4.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 4.4f)) << "max distance";
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Zero(), 100.0f)) << "no direction";
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Back(), 100.0f)) << "behind";
}

// The first box spans -0.5 to 0.5 on z, so the ray starts at its centre and leaves through its far
// face. Neither counts as a hit, and the box at 3 is reported.
TEST_F(PhysicsQueries, ARayStartingInsideAColliderPassesThroughIt) {
    Box("Around", {0, 0, 0});
    BoxCollider* ahead = Box("Ahead", {0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, ahead);
}

// The four boxes stand in one line at z = 2, 3, 4 and 6, so the name that comes back tells which
// of the nearer ones the filters passed over.
TEST_F(PhysicsQueries, LayerMasksAndTriggersChooseWhatIsSeen) {
    const int playerLayer = 11;
    Box("Trigger", {0, 0, 2}, playerLayer, true);
    Box("Ignored", {0, 0, 3}, Physics::kIgnoreRaycastLayer);
    Box("Floor", {0, 0, 4}, 10);
    Box("Character", {0, 0, 6}, playerLayer);

    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        // The scene-wide setting, which decides only where the query says UseGlobal.
        bool sceneSeesTriggers;
        // Name of the box that should be hit, or null where the ray should find nothing.
        const char* expected;
    };
    // With only layer 11 in the mask, the ray stops at the trigger at z = 2, or goes on to the
    // character at 6 when triggers are left out. Ignore and Collide each win over a scene setting
    // that says the opposite. The default mask skips the box at 3 and reaches the floor at 4,
    // while kAllLayers includes it.
    const Case cases[] = {
        {1 << playerLayer, QueryTriggerInteraction::UseGlobal, true, "Trigger"},
        {1 << playerLayer, QueryTriggerInteraction::UseGlobal, false, "Character"},
        {1 << playerLayer, QueryTriggerInteraction::Ignore, true, "Character"},
        {1 << playerLayer, QueryTriggerInteraction::Collide, false, "Trigger"},
        {1 << 10, QueryTriggerInteraction::UseGlobal, true, "Floor"},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "Floor"},
        {Physics::kAllLayers, QueryTriggerInteraction::Ignore, true, "Ignored"},
        {1 << 20, QueryTriggerInteraction::Collide, true, nullptr},
    };
    for (const Case& c : cases) {
        // The setting outlasts a query, so every case sets it afresh.
        Physics::SetQueriesHitTriggers(c.sceneSeesTriggers);
        RaycastHit hit;
        const bool found =
            Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit, 100.0f, c.mask, c.triggers);
        if (c.expected == nullptr) {
            EXPECT_FALSE(found) << c.mask;
        } else {
            // Ends the test on a miss, since the next line reads through the collider.
            ASSERT_TRUE(found) << c.mask;
            EXPECT_EQ(hit.collider->name(), c.expected) << c.mask;
        }
    }
}

// Both forms of RaycastMany, full hits and bare points, are compared slot by slot with single
// casts given the same arguments.
TEST_F(PhysicsQueries, ManyRaysAtOnceHitWhatEachRayHits) {
    Box("Trigger", {0, 0, 3}, 0, true);
    for (int i = 0; i < 12; ++i) {
        Box("Wall", {float(i) - 6.0f, 0, 6.0f + float(i % 3)});
    }
    std::vector<Vector3> fan;
    for (int i = 0; i < 41; ++i) {
        // 41 rays from -40 to 40 degrees, 2 degrees apart.
        fan.push_back(Quaternion::Euler(0, -40.0f + 2.0f * i, 0) * Vector3::Forward());
    }
    // A zero direction still takes up a slot, the 42nd, and must come back as a miss without
    // shifting the others.
    fan.push_back(Vector3::Zero());
    std::vector<RaycastHit> hits(fan.size());
    const int found = Physics::RaycastMany(Vector3::Zero(), fan, hits, 20.0f, Physics::kAllLayers,
                                           QueryTriggerInteraction::Ignore);
    // Filled with a false hit beforehand, so the checks below fail if a miss leaves its slot
    // untouched instead of clearing it.
    std::vector<RaycastPoint> points(fan.size(), {{1, 2, 3}, 4.0f, true});
    EXPECT_EQ(Physics::RaycastMany(Vector3::Zero(), fan, points, 20.0f, Physics::kAllLayers,
                                   QueryTriggerInteraction::Ignore),
              found);
    int expected = 0;
    for (std::size_t i = 0; i < fan.size(); ++i) {
        RaycastHit one;
        const bool hit = Physics::Raycast(Vector3::Zero(), fan[i], one, 20.0f, Physics::kAllLayers,
                                          QueryTriggerInteraction::Ignore);
        expected += hit;
        EXPECT_EQ(hits[i].collider, hit ? one.collider : Handle<Collider>()) << i;
        EXPECT_EQ(hits[i].distance, hit ? one.distance : 0.0f) << i;
        EXPECT_EQ(points[i].hit, hit) << i;
        EXPECT_EQ(points[i].point, hit ? one.point : Vector3::Zero()) << i;
        EXPECT_EQ(points[i].distance, hit ? one.distance : 0.0f) << i;
    }
    EXPECT_EQ(found, expected);
    // Without this, the comparison would also pass if both ways of casting found nothing.
    EXPECT_GT(found, 10);

    // Too short a result array makes the call return 0 and log both counts. Three slots and 41
    // slots are refused alike, so being one short is no better.
    std::vector<RaycastHit> tooFew(3);
    EXPECT_EQ(Physics::RaycastMany(Vector3::Zero(), fan, tooFew), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Physics.RaycastMany: 42 directions need as many hits, got 3"));
    std::vector<RaycastPoint> tooFewPoints(41);
    EXPECT_EQ(Physics::RaycastMany(Vector3::Zero(), fan, tooFewPoints), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Physics.RaycastMany: 42 directions need as many points, got 41"));
}

TEST_F(PhysicsQueries, OverlapSphereReturnsTouchingCollidersInCreationOrder) {
    BoxCollider* older = Box("Right", {2, 0, 0});
    BoxCollider* newer = Box("Left", {-2, 0, 0});
    Box("TooFar", {0, 0, 5});
    // This box surrounds the sphere's centre and is kept out only by the mask, whose value 1
    // selects layer 0.
    Box("OtherLayer", {0, 0, 0}, 9);
    // Touching a face counts: both boxes' near faces are 1.5 away.
    const std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 0}, 1.5f, 1);
    EXPECT_EQ(found, (std::vector<Collider*>{older, newer}));
}

TEST(PhysicsAcrossWorlds, QueriesReachTheSceneOfTheWorldThatExistsNow) {
    LogCapture log;
    // Names no world, so the box goes into whichever one exists at the time of the call.
    const auto boxAt = [](Vector3 position) {
        SceneObject* object = SceneObject::Create("Box");
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>();
    };
    auto first = std::make_unique<World>();
    first->Install<PhysicsSystem>();
    boxAt({0, 0, 5});
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward()));
    Physics::SetQueriesHitTriggers(false);
    // The first world must be gone before the second is built, so that the two never exist
    // together.
    first.reset();

    World second;
    second.Install<PhysicsSystem>();
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Forward()))
        << "the first world's box went with it";
    EXPECT_TRUE(Physics::queriesHitTriggers()) << "a new scene starts from the defaults";
    boxAt({0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
}

}  // namespace
}  // namespace engine
