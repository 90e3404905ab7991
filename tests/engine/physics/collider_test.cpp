/*
 * Places colliders through their objects' transforms and checks them by ray, by overlap and by
 * trigger callbacks. The parameterised cases build one shape in front of a ray and compare the hit
 * distance with a value worked out by hand. The mesh tests share a generated flat fan, used once
 * as a trigger volume whose mesh is swapped between frames and once as a one-sided floor. The last
 * test creates colliders from type names and copies one with its object.
 */
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

class Colliders : public test::WorldFixture {
protected:
    // Runs before each test body, ahead of the test that adds colliders by their type names.
    Colliders() { RegisterPhysicsTypes(); }
};

// One shape and one ray. `build` receives an object already placed at z = 5 and adds the collider,
// with any turn or scale it needs; `distance` is where the ray must first meet it.
struct PlacementCase {
    const char* name;
    std::function<void(SceneObject&)> build;
    Vector3 origin;
    Vector3 direction;
    float distance;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class ColliderPlacement : public Colliders, public ::testing::WithParamInterface<PlacementCase> {};

// No frame is stepped between building the shape and casting the ray, so the query itself has to
// pick up the new collider and its pose.
TEST_P(ColliderPlacement, TheTransformsPoseAndScaleApply) {
    SceneObject* object = SceneObject::Create("Shape");
    object->transform()->SetPosition({0, 0, 5});
    GetParam().build(*object);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(GetParam().origin, GetParam().direction, hit, 100.0f));
    EXPECT_NEAR(hit.distance, GetParam().distance, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderPlacement,
    ::testing::Values(PlacementCase{"BoxCentreAndSizeScaled",
                                    [](SceneObject& o) {
                                        // The z scale acts on both centre and size: the centre
                                        // lands at 5 + 1 * 2 = 7 and the half depth becomes 2, so
                                        // the near face is at 5.
                                        o.transform()->SetLocalScale({1, 1, 2});
                                        auto* box = o.AddComponent<BoxCollider>();
                                        box->center = {0, 0, 1};
                                        box->size = {2, 2, 2};
                                    },
                                    {0, 0, 0},
                                    Vector3::Forward(),
                                    5.0f},
                      PlacementCase{"BoxTurnedToItsCorner",
                                    [](SceneObject& o) {
                                        // Turned by 45 degrees, the box points an edge at the ray.
                                        // That edge is half a diagonal of the 2 by 2 base from the
                                        // centre, the square root of 2.
                                        o.transform()->SetEulerAngles({0, 45, 0});
                                        o.AddComponent<BoxCollider>()->size = {2, 2, 2};
                                    },
                                    {0, 0, 0},
                                    Vector3::Forward(),
                                    5.0f - std::sqrt(2.0f)},
                      PlacementCase{"SphereGrowsWithTheLargestScale",
                                    [](SceneObject& o) {
                                        // A sphere stays round under uneven scale and takes the
                                        // largest factor, here 3 from y, although the ray runs
                                        // along z. The radius becomes 1.5 and the hit is at 5 -
                                        // 1.5 = 3.5.
                                        o.transform()->SetLocalScale({1, 3, 2});
                                        o.AddComponent<SphereCollider>();
                                    },
                                    {0, 0, 0},
                                    Vector3::Forward(),
                                    3.5f},
                      PlacementCase{"CapsuleAlongX",
                                    [](SceneObject& o) {
                                        auto* capsule = o.AddComponent<CapsuleCollider>();
                                        // Direction 0 lays the capsule along x. Its height of 4
                                        // counts the round ends, so it reaches from x = -2 to 2
                                        // and a ray from -10 meets it after 8.
                                        capsule->direction = 0;
                                        capsule->height = 4.0f;
                                    },
                                    {-10, 0, 5},
                                    Vector3::Right(),
                                    8.0f},
                      PlacementCase{"CapsuleHeightScaledAlongItsAxis",
                                    [](SceneObject& o) {
                                        // Only the scale along the capsule's axis stretches its
                                        // height: 4 * 2 = 8, so the top is at y = 4, a distance of
                                        // 6 below the ray's origin.
                                        o.transform()->SetLocalScale({1, 2, 1});
                                        o.AddComponent<CapsuleCollider>()->height = 4.0f;
                                    },
                                    {0, 10, 5},
                                    Vector3::Down(),
                                    6.0f}),
    [](const auto& test) { return std::string(test.param.name); });

// A flat fan on the local floor, like a vision cone: the centre and `count`
// points on an arc of `radius` across `degrees`, centred on +z.
std::shared_ptr<Mesh> Fan(float radius, float degrees, int count) {
    // The centre is vertex 0, so arc point i is stored at index i + 1.
    std::vector<Vector3> vertices{Vector3::Zero()};
    std::vector<int> triangles;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first and last points exactly on the two edges, so
        // `count` must be at least 2. With 90 degrees and 10 points, yaw runs from -45 to 45 in
        // steps of 10.
        const float yaw = (-0.5f * degrees + degrees * i / (count - 1)) * Mathf::kDeg2Rad;
        vertices.push_back(Vector3{std::sin(yaw), 0, std::cos(yaw)} * radius);
        if (i > 0) {
            // Joins the centre to the previous arc point and this one. Yaw grows from +z towards
            // +x, so this order makes the upper side the front; reversing it would turn the fan
            // face down for rays.
            triangles.insert(triangles.end(), {0, i, i + 1});
        }
    }
    auto mesh = std::make_shared<Mesh>("View Mesh");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

class Counter : public Behaviour {
public:
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST_F(Colliders, AFanMeshAssignedAtRunTimeIsATriggerVolumeThatFollowsEachNewMesh) {
    SceneObject* guard = SceneObject::Create("Cone");
    // Turns the fan's middle from +z to +x, towards the walker.
    guard->transform()->SetEulerAngles({0, 90, 0});
    auto* cone = guard->AddComponent<MeshCollider>();
    cone->isTrigger = true;
    auto* counter = guard->AddComponent<Counter>();
    SceneObject* walker = SceneObject::Create("Walker");
    walker->transform()->SetPosition({6, 0, 0.5f});
    // The fan is flat at y = 0, so the raised capsule meets it with its lower end.
    walker->AddComponent<CapsuleCollider>()->center = {0, 1, 0};

    StepFrames(1);
    EXPECT_EQ(counter->enters, 0) << "no mesh yet";
    // The collider has already been through a frame without a mesh, so this assignment alone must
    // make it take part.
    cone->SetSharedMesh(Fan(10.0f, 90.0f, 91));
    StepFrames(1);
    EXPECT_EQ(counter->enters, 1);
    // The new fan keeps the angle but reaches only 5, short of the capsule's near side at x = 5.5.
    // The pair held from the last frame must therefore end, though neither object moved.
    cone->SetSharedMesh(Fan(5.0f, 90.0f, 91));
    StepFrames(1);
    EXPECT_EQ(counter->exits, 1) << "the walker's capsule ends at 5.5";
}

TEST_F(Colliders, RaysMeetAMeshOnlyFromItsFront) {
    SceneObject* floor = SceneObject::Create("Floor");
    floor->AddComponent<MeshCollider>()->SetSharedMesh(Fan(10.0f, 90.0f, 10));
    RaycastHit hit;
    // Falls on the fan's middle line, 3 from its centre and well inside the radius of 10.
    ASSERT_TRUE(Physics::Raycast({0, 5, 3}, Vector3::Down(), hit));
    EXPECT_FLOAT_EQ(hit.distance, 5.0f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-6f);
    // The same spot from below meets only the back of the triangles, so nothing is hit.
    EXPECT_FALSE(Physics::Raycast({0, -5, 3}, Vector3::Up()));
}

TEST_F(Colliders, ScenesNameTheColliderTypesAndCopiesAreCollidersOfTheirOwn) {
    for (const char* type : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider"}) {
        Component* made = SceneObject::Create(type)->AddComponent(type);
        // Must be an ASSERT, because the next line dereferences `made`.
        ASSERT_NE(dynamic_cast<Collider*>(made), nullptr) << type;
        EXPECT_NE(made->componentType().FindField(*made, "isTrigger").field, nullptr) << type;
    }
    SceneObject* original = SceneObject::Create("Crate");
    original->transform()->SetPosition({50, 0, 0});
    auto* box = original->AddComponent<BoxCollider>();
    box->size = {1, 1, 3};
    box->isTrigger = true;
    SceneObject* copy = Object::Instantiate(original, {54, 0, 0}, Quaternion::Identity());
    auto* copied = copy->GetComponent<BoxCollider>();
    EXPECT_EQ(copied->size, box->size);
    EXPECT_TRUE(copied->isTrigger);
    // The sphere spans x from 50 to 54, reaching into both crates. The comparison also fixes the
    // order, original before copy.
    EXPECT_EQ(Physics::OverlapSphere({52, 0, 0}, 2.0f), (std::vector<Collider*>{box, copied}));
}

}  // namespace
}  // namespace engine
