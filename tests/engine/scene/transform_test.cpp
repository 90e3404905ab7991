/*
 * Checks how a scene object's pose combines with its parent's: composing and inverting poses,
 * refreshing a child after its parent moves, writing world poses back as local ones, and accepting
 * or refusing new parents. The hierarchy tests share one parent and child, rebuilt before each
 * test with an offset, a turn and a scale that all leave a mark on the child's world pose. The
 * heading tests use single unparented objects instead. Vectors are compared with a small
 * tolerance, since they pass through float rotations.
 */
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public test::WorldFixture {
protected:
    // parent at (10, 0, 0), turned to face +x, scaled by 2; child one unit
    // ahead of it in its own space.
    void SetUp() override {
        parent = SceneObject::Create("parent")->transform();
        child = SceneObject::Create("child")->transform();
        parent->SetLocalPosition({10, 0, 0});
        // A yaw of 90 carries +z onto +x. The child's local (0, 0, 1) is therefore doubled to (0,
        // 0, 2), turned to (2, 0, 0) and moved to (12, 0, 0).
        parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
        child->SetParent(parent, false);
        child->SetLocalPosition({0, 0, 1});
    }

    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(TransformTest, WorldPoseComposesThroughTheParent) {
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    // A vector takes the parent's scale while a direction does not, so the same input comes out
    // with length 2 here and length 1 above.
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
}

TEST_F(TransformTest, MovingAParentMovesTheCachedWorldPoseOfItsChildren) {
    const std::uint64_t childVersion = child->worldVersion();
    // This read precedes the move, so a world pose kept from it would be stale afterwards and fail
    // the checks below.
    ExpectNear(child->position(), {12, 0, 0});
    parent->SetPosition({0, 0, 0});
    EXPECT_NE(child->worldVersion(), childVersion);
    ExpectNear(child->position(), {2, 0, 0});
    parent->SetRotation(Quaternion::Identity());
    // With the turn gone, only the doubling is left of the parent's effect: (0, 0, 1) becomes (0,
    // 0, 2).
    ExpectNear(child->position(), {0, 0, 2});
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {0, 0, 2});
}

TEST_F(TransformTest, SettingTheWorldPoseWritesTheLocalOneUnderTheParent) {
    child->SetPositionAndRotation({10, 0, 4}, Quaternion::Euler(0, 180, 0));
    ExpectNear(child->position(), {10, 0, 4});
    // The child is (0, 0, 4) away from the parent. Undoing the 90 degree turn gives (-4, 0, 0),
    // and undoing the scale of 2 gives (-2, 0, 0).
    ExpectNear(child->localPosition(), {-2, 0, 0});
    ExpectNear(child->forward(), {0, 0, -1});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Transform* other = SceneObject::Create("other")->transform();
    other->SetLocalPosition({0, 5, 0});

    child->SetParent(other, true);
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->localPosition(), {12, -5, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    // The new parent has unit scale, so the child's own scale has to take over the 2 it used to
    // inherit.
    ExpectNear(child->localScale(), {2, 2, 2});

    child->SetParent(parent, false);
    // Passing false leaves the local numbers alone, so the child's world pose changes instead.
    ExpectNear(child->localPosition(), {12, -5, 0});
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(other->childCount(), 0);
}

TEST_F(TransformTest, ParentingUnderADescendantIsRefused) {
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Cannot make 'parent' a child of its own descendant 'child'"));
}

TEST_F(TransformTest, TemplatesAndSceneObjectsDoNotMix) {
    Transform* prefab = SceneObject::CreateTemplate("prefab")->transform();
    child->SetParent(prefab);
    // A refused call has to leave the old link in place, not detach the child.
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
    Transform* looker = SceneObject::Create("looker")->transform();
    looker->LookAt({3, 0, 3});
    ExpectNear(looker->forward(), Vector3(1, 0, 1).Normalized());
    EXPECT_NEAR(looker->yaw(), 45.0f, 1e-3f);
}

struct YawCase {
    float degrees;
    Vector3 forward;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const YawCase& c, std::ostream* os) {
    *os << "yaw " << c.degrees;
}

class YawTest : public test::WorldFixture, public ::testing::WithParamInterface<YawCase> {};

TEST_P(YawTest, YawIsTheClockwiseHeadingFromPlusZ) {
    Transform* transform = SceneObject::Create("turner")->transform();
    transform->SetEulerAngles({0, GetParam().degrees, 0});
    ExpectNear(transform->forward(), GetParam().forward);
    EXPECT_NEAR(transform->yaw(), GetParam().degrees, 1e-3f);
}

// The 270 case also pins the range of the reported yaw: facing -x has to read 270 and not -90.
INSTANTIATE_TEST_SUITE_P(Headings, YawTest,
                         ::testing::Values(YawCase{0, {0, 0, 1}}, YawCase{90, {1, 0, 0}},
                                           YawCase{180, {0, 0, -1}}, YawCase{270, {-1, 0, 0}}));

}  // namespace
}  // namespace engine
