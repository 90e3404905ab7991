// Ray fans and trigger overlap, ours beside Bullet and beside our own brute
// force, measured in the same run. scripts/bench runs them with repetitions
// and puts the ratios of the medians in its table.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <map>
#include <memory>
#include <vector>

#include "bench/physics/bench_room.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/detail/closest_points.h"
#include "engine/physics/detail/shape_overlap.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/random_generator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine::bench {
namespace {

constexpr int kWallLayer = 14;
// Ray queries select layers by bit, so this mask lets a ray meet the walls' layer alone.
constexpr std::uint32_t kWallMask = 1u << kWallLayer;
constexpr std::uint32_t kRoomSeed = 7;

Pose BoxPose(const BenchRoom::Box& box) {
    return {box.center, Quaternion::Euler(0, box.yaw, 0)};
}

// Builds each room size once and keeps it. Entries of a std::map stay where they are when others
// are added, so a returned reference holds while further sizes are built.
const BenchRoom& Room(int boxCount) {
    static std::map<int, BenchRoom> rooms;
    auto found = rooms.find(boxCount);
    if (found == rooms.end()) {
        found = rooms.emplace(boxCount, BenchRoom(boxCount, kRoomSeed)).first;
    }
    return found->second;
}

// Kept per box count like Room, so repeated runs share one finished world and the benchmarks can
// fetch it before their timed loops start.
PhysicsWorld& OurRoom(int boxCount) {
    static std::map<int, std::unique_ptr<PhysicsWorld>> worlds;
    auto& world = worlds[boxCount];
    if (!world) {
        world = std::make_unique<PhysicsWorld>();
        int key = 0;
        for (const BenchRoom::Box& box : Room(boxCount).boxes()) {
            world->Add(BoxShape{{}, box.size}, BoxPose(box), kWallLayer, false, key++);
        }
        // Brings the tree up to date once all boxes are in; they never move afterwards, so the
        // timed casts need no further update.
        world->UpdateTree();
    }
    return *world;
}

// The same boxes in a Bullet collision world. Bullet keeps plain pointers to the shapes and
// objects it is given, so this class owns them for as long as the world uses them.
class BulletRoom {
public:
    explicit BulletRoom(const BenchRoom& room) {
        world_ = std::make_unique<btCollisionWorld>(&dispatcher_, &broadphase_, &configuration_);
        for (const BenchRoom::Box& box : room.boxes()) {
            // Bullet takes half extents: the floor of 40 by 0.5 by 40 becomes 20, 0.25 and 20.
            auto shape = std::make_unique<btBoxShape>(
                btVector3(box.size.x * 0.5f, box.size.y * 0.5f, box.size.z * 0.5f));
            const Quaternion q = Quaternion::Euler(0, box.yaw, 0);
            btTransform transform(btQuaternion(q.x, q.y, q.z, q.w),
                                  btVector3(box.center.x, box.center.y, box.center.z));
            auto object = std::make_unique<btCollisionObject>();
            object->setWorldTransform(transform);
            object->setCollisionShape(shape.get());
            world_->addCollisionObject(object.get());
            shapes_.push_back(std::move(shape));
            objects_.push_back(std::move(object));
        }
        world_->updateAabbs();
    }
    ~BulletRoom() {
        // The members are destroyed in reverse order, so the objects go before the world. Taking
        // them out first keeps the world's own destructor from reaching objects that are already
        // gone.
        for (auto& object : objects_) {
            world_->removeCollisionObject(object.get());
        }
    }

    bool Raycast(const btVector3& from, const btVector3& to) const {
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        world_->rayTest(from, to, callback);
        return callback.hasHit();
    }

private:
    // The order of these members matters: the dispatcher is built from the configuration, and the
    // world points at all three, so they must be made before it and outlive it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

// Held by pointer because a BulletRoom cannot be moved: its world keeps the addresses of the
// dispatcher, broadphase and configuration inside the same object.
const BulletRoom& TheirRoom(int boxCount) {
    static std::map<int, std::unique_ptr<BulletRoom>> worlds;
    auto& world = worlds[boxCount];
    if (!world) {
        world = std::make_unique<BulletRoom>(Room(boxCount));
    }
    return *world;
}

// Reports a fan's hits, which shows whether the variants agree on the result, and the time per
// ray. The inverted rate divides the elapsed time by iterations times 901, so a fan that takes 901
// microseconds shows as one microsecond per ray.
void CountFan(benchmark::State& state, int hits) {
    state.counters["hits"] = hits;
    state.counters["per_ray"] =
        benchmark::Counter(BenchRoom::kFanRays, benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

void BM_RayFan_Ours(benchmark::State& state) {
    const BenchRoom& room = Room(static_cast<int>(state.range(0)));
    PhysicsWorld& world = OurRoom(static_cast<int>(state.range(0)));
    int hits = 0;
    for (auto _ : state) {
        // Starting again in each iteration leaves the count of one fan at the end, not a sum that
        // grows with the number of iterations.
        hits = 0;
        for (const Vector3& direction : room.fan()) {
            RayHit hit;
            hits += world.Raycast(room.guard(), direction, BenchRoom::kViewRadius, kWallMask, false,
                                  hit);
            benchmark::DoNotOptimize(hit);
        }
    }
    CountFan(state, hits);
}

// The same fan handed over at once, cast in packets of rays.
void BM_RayFan_OursInPackets(benchmark::State& state) {
    const BenchRoom& room = Room(static_cast<int>(state.range(0)));
    PhysicsWorld& world = OurRoom(static_cast<int>(state.range(0)));
    // One result slot per ray, allocated before the timing starts so that the loop measures
    // casting alone.
    std::vector<RayHit> hits(room.fan().size());
    int found = 0;
    for (auto _ : state) {
        found = world.RaycastMany(room.guard(), room.fan(), BenchRoom::kViewRadius, kWallMask,
                                  false, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    CountFan(state, found);
}

// Tests every ray against every box with no tree in between, the baseline that shows what the tree
// saves. The boxes are placed before the timed loop.
void BM_RayFan_OurBruteForce(benchmark::State& state) {
    const BenchRoom& room = Room(static_cast<int>(state.range(0)));
    std::vector<PlacedShape> boxes;
    for (const BenchRoom::Box& box : room.boxes()) {
        boxes.emplace_back(BoxShape{{}, box.size}, BoxPose(box));
    }
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Vector3& direction : room.fan()) {
            const BvhRay ray(room.guard(), direction);
            // The nearest hit so far is also the limit for the boxes that follow. After a hit at
            // 12, a box further along the ray no longer counts, so the nearest one wins whatever
            // the order of the boxes.
            float best = BenchRoom::kViewRadius;
            bool hit = false;
            for (const PlacedShape& box : boxes) {
                float distance = 0.0f;
                Vector3 normal;
                if (box.Raycast(ray, direction, best, distance, normal)) {
                    best = distance;
                    hit = true;
                }
            }
            hits += hit;
            benchmark::DoNotOptimize(best);
        }
    }
    CountFan(state, hits);
}

void BM_RayFan_Bullet(benchmark::State& state) {
    const BenchRoom& room = Room(static_cast<int>(state.range(0)));
    const BulletRoom& world = TheirRoom(static_cast<int>(state.range(0)));
    const btVector3 from(room.guard().x, room.guard().y, room.guard().z);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Vector3& direction : room.fan()) {
            // Bullet casts between two points, not along a direction, so the end is worked out
            // inside the timed loop. The middle ray runs from z = -17 to z = 33, well past the
            // outer wall at z = 20.
            const Vector3 end = room.guard() + direction * BenchRoom::kViewRadius;
            hits += world.Raycast(from, btVector3(end.x, end.y, end.z));
        }
    }
    CountFan(state, hits);
}

// The paths the game takes: box colliders in a scene, the synchronisation
// switched off around each ray as the vision cone does, or the whole fan
// handed over at once.
void BuildSceneRoom(const BenchRoom& room) {
    // SceneObject::Create is given no world, so the caller must have made its World before calling
    // this.
    for (const BenchRoom::Box& box : room.boxes()) {
        SceneObject* object = SceneObject::Create("Wall");
        object->SetLayer(kWallLayer);
        object->transform()->SetPositionAndRotation(box.center, BoxPose(box).rotation);
        object->AddComponent<BoxCollider>()->size = box.size;
    }
}

void BM_RayFan_SceneColliders(benchmark::State& state) {
    const BenchRoom& room = Room(static_cast<int>(state.range(0)));
    World world;
    world.Install<PhysicsSystem>();
    BuildSceneRoom(room);
    // One step before the timing lets the physics system take in the new colliders, as the casts
    // below run with synchronisation switched off.
    world.Step();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Vector3& direction : room.fan()) {
            // Switched off and on again for each ray, so the cost of 901 such pairs is part of
            // what this benchmark measures.
            Physics::SetAutoSyncTransforms(false);
            RaycastHit hit;
            hits += Physics::Raycast(room.guard(), direction, hit, BenchRoom::kViewRadius,
                                     static_cast<int>(kWallMask));
            Physics::SetAutoSyncTransforms(true);
            benchmark::DoNotOptimize(hit);
        }
    }
    CountFan(state, hits);
}

void BM_RayFan_SceneCollidersAtOnce(benchmark::State& state) {
    const BenchRoom& room = Room(static_cast<int>(state.range(0)));
    World world;
    world.Install<PhysicsSystem>();
    BuildSceneRoom(room);
    world.Step();
    std::vector<RaycastHit> hits(room.fan().size());
    int found = 0;
    for (auto _ : state) {
        // Here one switch covers the whole fan, unlike the ray by ray version above.
        Physics::SetAutoSyncTransforms(false);
        found = Physics::RaycastMany(room.guard(), room.fan(), hits, BenchRoom::kViewRadius,
                                     static_cast<int>(kWallMask));
        Physics::SetAutoSyncTransforms(true);
        benchmark::DoNotOptimize(hits.data());
    }
    CountFan(state, found);
}

// The sizes count all boxes, the floor and four outer walls included, so 50 means 45 inner ones.
void Fan(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
}

// Shares its name with the function that builds the cone scene; Apply picks this overload by its
// parameter.
void Cone(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RayFan_Ours)->Apply(Fan);
BENCHMARK(BM_RayFan_OursInPackets)->Apply(Fan);
BENCHMARK(BM_RayFan_OurBruteForce)->Apply(Fan);
BENCHMARK(BM_RayFan_Bullet)->Apply(Fan);
BENCHMARK(BM_RayFan_SceneColliders)->Apply(Fan);
BENCHMARK(BM_RayFan_SceneCollidersAtOnce)->Apply(Fan);

// A vision cone of 900 triangles, clipped by the walls of the 50-box room,
// and 20 characters standing on the floor around it.
struct ConeScene {
    std::vector<Vector3> vertices;
    // Three indices to a triangle, pointing into vertices.
    std::vector<int> indices;
    Pose pose;
    std::vector<PlacedShape> characters;
    PlacedShape cone;
    // The cone's triangles in the world, for the brute force.
    std::vector<TriangleMesh::Triangle> triangles;
};

// Built on the first call and then shared, so the three trigger benchmarks test the same cone
// against the same characters.
const ConeScene& Cone() {
    static const ConeScene scene = [] {
        ConeScene made;
        const BenchRoom& room = Room(50);
        PhysicsWorld& world = OurRoom(50);
        // The rays are cast at the guard's height of 1, but the cone itself is laid on the floor
        // at height 0. Its vertices are relative to this origin, and the pose carries them into
        // the world.
        const Vector3 origin{room.guard().x, 0.0f, room.guard().z};
        made.pose = {origin, Quaternion::Identity(), Vector3::One()};
        made.vertices.push_back(Vector3::Zero());
        for (const Vector3& direction : room.fan()) {
            RayHit hit;
            // A ray that meets no wall still gives a rim point, at the full view radius.
            const float reach = world.Raycast(room.guard(), direction, BenchRoom::kViewRadius,
                                              kWallMask, false, hit)
                                    ? hit.distance
                                    : BenchRoom::kViewRadius;
            made.vertices.push_back(direction * reach);
        }
        // Each triangle joins the apex, vertex 0, to two neighbouring rim points. The 901 rays
        // make 902 vertices, so k runs from 0 to 899 and the triangles from {0, 1, 2} to {0, 900,
        // 901}.
        for (int k = 0; k + 2 < static_cast<int>(made.vertices.size()); ++k) {
            made.indices.insert(made.indices.end(), {0, k + 1, k + 2});
        }
        made.cone =
            PlacedShape(MeshShape{TriangleMesh::Create(made.vertices, made.indices)}, made.pose);
        // Moved into world space beforehand, so the brute force does not pay for the transforms in
        // its timed loop.
        for (std::size_t i = 0; i < made.indices.size(); i += 3) {
            made.triangles.push_back(
                {made.pose.TransformPoint(made.vertices[made.indices[i]]),
                 made.pose.TransformPoint(made.vertices[made.indices[i + 1]]),
                 made.pose.TransformPoint(made.vertices[made.indices[i + 2]])});
        }
        // A fixed seed puts the characters in the same places on every run, which keeps the number
        // inside the cone comparable.
        RandomGenerator random(11);
        for (int i = 0; i < 20; ++i) {
            const Vector3 at{random.Range(-18.0f, 18.0f), 0.0f, random.Range(-18.0f, 18.0f)};
            made.characters.emplace_back(CapsuleShape{{0, 1, 0}, 0.4f, 2.0f, 1},
                                         Pose{at, Quaternion::Identity(), Vector3::One()});
        }
        return made;
    }();
    return scene;
}

// Counts each character at most once, however many of the cone's triangles it touches. The contact
// offset is passed along so that shapes separated by a small gap are judged by the same margin as
// in the brute force.
int OverlapCount(const PlacedShape& cone, const std::vector<PlacedShape>& characters) {
    int inside = 0;
    for (const PlacedShape& character : characters) {
        inside += ShapesOverlap(cone, character, PhysicsSystem::kContactOffset);
    }
    return inside;
}

void BM_ConeTrigger_Ours(benchmark::State& state) {
    const ConeScene& scene = Cone();
    int inside = 0;
    for (auto _ : state) {
        // The cone was cooked with the scene, so this measures the overlap tests by themselves.
        inside = OverlapCount(scene.cone, scene.characters);
        benchmark::DoNotOptimize(inside);
    }
    state.counters["inside"] = inside;
}

// As the game runs it: the cone mesh is new every frame, so it is cooked
// (triangles and their hierarchy) before the overlaps.
void BM_ConeTrigger_OursWithNewMesh(benchmark::State& state) {
    const ConeScene& scene = Cone();
    int inside = 0;
    for (auto _ : state) {
        // The vertices are the same in every iteration, so the extra time over BM_ConeTrigger_Ours
        // is that of building the mesh and its placed shape and releasing them again.
        const PlacedShape cone(MeshShape{TriangleMesh::Create(scene.vertices, scene.indices)},
                               scene.pose);
        inside = OverlapCount(cone, scene.characters);
        benchmark::DoNotOptimize(inside);
    }
    state.counters["inside"] = inside;
}

// Every triangle against every character, each pair first parted by their
// bounding boxes as any plain loop would.
void BM_ConeTrigger_OurBruteForce(benchmark::State& state) {
    const ConeScene& scene = Cone();
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const PlacedShape& character : scene.characters) {
            // A capsule is its inner segment thickened by the radius, so it touches a triangle
            // when the segment comes within radius plus offset. Comparing squares below spares a
            // square root.
            const float reach = character.Radius() + PhysicsSystem::kContactOffset;
            Aabb near = character.Bounds();
            near.Inflate(PhysicsSystem::kContactOffset);
            for (const TriangleMesh::Triangle& t : scene.triangles) {
                Aabb box;
                box.Grow(t.a);
                box.Grow(t.b);
                box.Grow(t.c);
                // The box test comes first because it is cheap, and the exact distance is worked
                // out only for pairs whose boxes meet.
                if (box.Overlaps(near) &&
                    SqrDistanceSegmentTriangle(character.SegmentStart(), character.SegmentEnd(),
                                               t.a, t.b, t.c) <= reach * reach) {
                    ++inside;
                    // One touching triangle is enough. Going on would count the same character
                    // again, and the total would no longer match that of OverlapCount.
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(inside);
    }
    state.counters["inside"] = inside;
}

BENCHMARK(BM_ConeTrigger_Ours)->Apply(Cone);
BENCHMARK(BM_ConeTrigger_OursWithNewMesh)->Apply(Cone);
BENCHMARK(BM_ConeTrigger_OurBruteForce)->Apply(Cone);

}  // namespace
}  // namespace engine::bench
