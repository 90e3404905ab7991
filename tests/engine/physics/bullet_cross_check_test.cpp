#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "engine/physics/detail/shape_overlap.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/random_generator.h"

namespace engine {
namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

// The same random boxes, spheres and capsules in our world and in a Bullet
// collision world; each Bullet object's user index is our proxy id.
//
// Bullet casts rays against convex shapes with a convex cast that stops up to
// about 1e-2 short of the surface (checked against exact arithmetic), and
// with sharp boxes it can report hits on boxes the ray misses. So boxes go
// to Bullet as their twelve triangles, which its exact triangle ray test
// handles, and every hit on a sphere or capsule is brought onto the surface
// by Newton steps on Bullet's GJK distance to the shape's core (a point or a
// segment, far from the ray, where GJK is exact). The distance to a convex
// shape is convex along the ray, so the steps never overshoot the entry.
class CrossCheckScene {
public:
    static constexpr float kClearance = 0.05f;

    explicit CrossCheckScene(std::uint32_t seed) : random_(seed) {
        world_ = std::make_unique<btCollisionWorld>(&dispatcher_, &broadphase_, &configuration_);
    }

    ~CrossCheckScene() {
        for (auto& object : objects_) {
            world_->removeCollisionObject(object.get());
        }
    }

    void AddRandomShapes(int count) {
        for (int i = 0; i < count; ++i) {
            const Pose pose{{Range(-10, 10), Range(-10, 10), Range(-10, 10)},
                            Quaternion::Euler(Range(0, 360), Range(0, 360), Range(0, 360))};
            const int kind = random_.Range(0, 3);
            if (kind == 0) {
                const Vector3 size{Range(0.2f, 4), Range(0.2f, 4), Range(0.2f, 4)};
                AddBoth(BoxShape{{}, size}, pose, BoxAsTriangles(size * 0.5f));
            } else if (kind == 1) {
                const float radius = Range(0.2f, 2);
                AddBoth(SphereShape{{}, radius}, pose, std::make_unique<btSphereShape>(radius));
            } else {
                const float radius = Range(0.2f, 1.5f);
                // Bullet's GJK settles early on a segment much shorter than the
                // radius, up to the segment's length away from the nearest point.
                const float segment = Range(0.2f, 4);
                AddBoth(CapsuleShape{{}, radius, segment + 2 * radius, 1}, pose,
                        std::make_unique<btCapsuleShape>(radius, segment));
            }
        }
    }

    // A random ray whose origin lies outside every shape, aimed at a random
    // point of the region the shapes fill. Bullet's convex cast reports no
    // hit when the ray starts within its tolerance of a shape, hence the
    // clearance.
    void RandomRay(Vector3& origin, Vector3& direction) {
        do {
            origin = {Range(-16, 16), Range(-16, 16), Range(-16, 16)};
        } while (InsideAny(origin));
        Vector3 target;
        do {
            target = {Range(-10, 10), Range(-10, 10), Range(-10, 10)};
        } while ((target - origin).SqrMagnitude() < 0.01f);
        direction = (target - origin).Normalized();
    }

    bool BulletRaycast(Vector3 origin, Vector3 direction, float length, int& proxy,
                       float& distance) {
        const btVector3 from = ToBullet(origin);
        const btVector3 to = ToBullet(origin + direction * length);
        btCollisionWorld::AllHitsRayResultCallback callback(from, to);
        world_->rayTest(from, to, callback);
        bool hit = false;
        for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
            const btCollisionObject* object = callback.m_collisionObjects[i];
            float candidate = callback.m_hitFractions[i] * length;
            if (object->getCollisionShape()->isConvex() &&
                !OntoSurface(*object, origin, direction, candidate)) {
                continue;
            }
            if (!hit || candidate < distance) {
                hit = true;
                distance = candidate;
                proxy = object->getUserIndex();
            }
        }
        return hit;
    }

    PhysicsWorld& World() { return ours_; }

    // Whether precision or Bullet's tolerances leave it open what the ray
    // does at `point` on shape `id`. Where a ray meets a face almost edge on,
    // single precision moves the crossing by more than 1e-4 in either engine.
    // Bullet's triangle test takes hits up to about 1e-4 of a triangle's size
    // beyond its edges, so near a box edge it may hit a face's plane just
    // outside the face, or hit where the ray passes the edge by.
    // Its convex cast stops within about 1e-2 of a round surface, and misses
    // rays that only dip that far into the shape: a round shape is open when
    // the ray meets it grown by that much but misses it shrunk by it.
    bool Ambiguous(int id, Vector3 origin, Vector3 direction, float length, Vector3 point) const {
        constexpr float kGlancing = 0.05f;
        constexpr float kEdgeTolerance = 1e-3f;
        constexpr float kGrazeTolerance = 1e-2f;
        if (std::holds_alternative<BoxShape>(shapes_[id])) {
            const PlacedShape& box = *ours_.Placed(id);
            float distance = 0.0f;
            Vector3 normal;
            if (box.Raycast(BvhRay(origin, direction), direction, length, distance, normal) &&
                std::fabs(Vector3::Dot(normal, direction)) < kGlancing) {
                return true;
            }
            const Vector3 local = box.ToLocal(point);
            int nearFaces = 0;
            for (int axis = 0; axis < 3; ++axis) {
                const float excess = std::fabs(local[axis]) - box.HalfSize()[axis];
                if (excess > kEdgeTolerance) {
                    return false;
                }
                nearFaces += excess >= -kEdgeTolerance ? 1 : 0;
            }
            return nearFaces >= 2;
        }
        const Vector3 middle = origin + direction * (0.5f * length);
        const PlacedShape ray(CapsuleShape{{}, 0.0f, length, 1},
                              {middle, Quaternion::FromToRotation(Vector3::Up(), direction)});
        const auto resized = [&](float by) {
            Shape shape = shapes_[id];
            if (auto* sphere = std::get_if<SphereShape>(&shape)) {
                sphere->radius += by;
            } else if (auto* capsule = std::get_if<CapsuleShape>(&shape)) {
                capsule->radius += by;
                capsule->height += 2 * by;
            }
            return PlacedShape(shape, poses_[id]);
        };
        return ShapesOverlap(ray, resized(kGrazeTolerance)) &&
               !ShapesOverlap(ray, resized(-kGrazeTolerance));
    }

private:
    float Range(float low, float high) { return random_.Range(low, high); }

    std::unique_ptr<btCollisionShape> BoxAsTriangles(Vector3 half) {
        auto mesh = std::make_unique<btTriangleMesh>();
        const auto corner = [&](int i) {
            return btVector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                             (i & 4) ? half.z : -half.z);
        };
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                 {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (const auto& f : faces) {
            mesh->addTriangle(corner(f[0]), corner(f[1]), corner(f[2]));
            mesh->addTriangle(corner(f[0]), corner(f[2]), corner(f[3]));
        }
        auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        meshes_.push_back(std::move(mesh));
        return shape;
    }

    bool OntoSurface(const btCollisionObject& object, Vector3 origin, Vector3 direction,
                     float& distance) const {
        const auto* shape = static_cast<const btConvexShape*>(object.getCollisionShape());
        const btSphereShape point(0);
        float t = std::max(0.0f, distance - 0.05f);
        // Single precision leaves the gap about 1e-6 noisy, so the steps end
        // up hopping between neighbouring floats; keep the best of them.
        float bestGap = std::numeric_limits<float>::max();
        for (int iteration = 0; iteration < 30; ++iteration) {
            btTransform at;
            at.setIdentity();
            at.setOrigin(ToBullet(origin + direction * t));
            btGjkEpaSolver2::sResults results;
            if (!btGjkEpaSolver2::Distance(&point, at, shape, object.getWorldTransform(),
                                           btVector3(1, 0, 0), results)) {
                break;
            }
            const float gap = results.distance - shape->getMargin();
            const float slope = results.normal.dot(ToBullet(direction));
            if (std::fabs(gap) < bestGap) {
                bestGap = std::fabs(gap);
                distance = t;
            }
            if (!(slope < 0.0f)) {
                break;
            }
            t -= gap / slope;
        }
        return bestGap < 1e-5f;
    }

    void AddBoth(const Shape& shape, const Pose& pose, std::unique_ptr<btCollisionShape> theirs) {
        const int id = static_cast<int>(ours_.Add(shape, pose, 0, false, ours_.Count()));
        shapes_.push_back(shape);
        poses_.push_back(pose);
        auto object = std::make_unique<btCollisionObject>();
        btTransform transform;
        transform.setOrigin(ToBullet(pose.position));
        transform.setRotation({pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w});
        object->setWorldTransform(transform);
        object->setCollisionShape(theirs.get());
        object->setUserIndex(id);
        world_->addCollisionObject(object.get());
        theirShapes_.push_back(std::move(theirs));
        objects_.push_back(std::move(object));
    }

    bool InsideAny(Vector3 point) const {
        for (int id = 0; id < ours_.Count(); ++id) {
            if (ShapeOverlapsSphere(*ours_.Placed(id), point, kClearance)) {
                return true;
            }
        }
        return false;
    }

    RandomGenerator random_;
    PhysicsWorld ours_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<Shape> shapes_;
    std::vector<Pose> poses_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::unique_ptr<btCollisionShape>> theirShapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

TEST(BulletCrossCheck, RandomRaysHitTheSameShapeAtTheSameDistance) {
    constexpr float kLength = 60.0f;
    constexpr float kTolerance = 1e-4f;
    int rays = 0;
    int hits = 0;
    int ambiguous = 0;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        CrossCheckScene scene(seed);
        scene.AddRandomShapes(40);
        for (int i = 0; i < 1000; ++i, ++rays) {
            Vector3 origin;
            Vector3 direction;
            scene.RandomRay(origin, direction);
            RayHit ours;
            const bool weHit = scene.World().Raycast(origin, direction, kLength, ~0u, true, ours);
            int theirProxy = -1;
            float theirDistance = 0.0f;
            const bool theyHit =
                scene.BulletRaycast(origin, direction, kLength, theirProxy, theirDistance);
            const bool agree = weHit == theyHit &&
                               (!weHit || (ours.proxy == theirProxy &&
                                           std::fabs(ours.distance - theirDistance) <= kTolerance));
            if (!agree) {
                // Where the engines part, the shape one of them meets first must
                // be met where neither can be sure.
                const bool theirsFirst = theyHit && (!weHit || theirDistance < ours.distance);
                const int disputed = static_cast<int>(theirsFirst ? theirProxy : ours.proxy);
                const float at = theirsFirst ? theirDistance : ours.distance;
                ASSERT_TRUE(
                    scene.Ambiguous(disputed, origin, direction, kLength, origin + direction * at))
                    << "seed " << seed << " ray " << i << ": ours " << weHit << " " << ours.proxy
                    << " at " << ours.distance << ", Bullet's " << theyHit << " " << theirProxy
                    << " at " << theirDistance;
                ++ambiguous;
            } else if (weHit) {
                ++hits;
            }
        }
    }
    // Guards the scene set-up: rays that never reach a shape would pass vacuously.
    EXPECT_GT(hits, rays / 4);
    EXPECT_LE(ambiguous, rays / 1000);
}

}  // namespace
}  // namespace engine
