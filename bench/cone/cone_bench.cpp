// One guard's vision cone rebuilt in the benchmark room, as a frame of the
// game runs it, and the cooking of the collider mesh each rebuild hands over.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/physics/bench_room.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/triangle_mesh.h"
#include "engine/platform/random_generator.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/enemies/enemies_types.h"
#include "game/enemies/field_of_view.h"

namespace {

using engine::Vector3;

constexpr int kWallLayer = 14;
constexpr int kConeLayer = 13;
constexpr int kCharacterLayer = 11;
constexpr int kCharacters = 20;
constexpr std::uint32_t kRoomSeed = 7;

void BuildRoom(const engine::bench::BenchRoom& room) {
    for (const engine::bench::BenchRoom::Box& box : room.boxes()) {
        engine::SceneObject* object = engine::SceneObject::Create("Wall");
        object->SetLayer(kWallLayer);
        object->transform()->SetPositionAndRotation(box.center,
                                                    engine::Quaternion::Euler(0, box.yaw, 0));
        object->AddComponent<engine::BoxCollider>()->size = box.size;
    }
    engine::RandomGenerator random(11);
    for (int i = 0; i < kCharacters; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Character");
        object->SetLayer(kCharacterLayer);
        object->transform()->SetPosition(
            {random.Range(-18.0f, 18.0f), 0.0f, random.Range(-18.0f, 18.0f)});
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->center = {0, 1, 0};
        capsule->radius = 0.4f;
    }
}

// A guard at default settings. A frame of a world holding only the room, the
// characters and the guard is the guard's whole rebuild (rays, edges, mesh,
// collider) plus the physics stage that syncs the new cone and tests it
// against the characters.
FieldOfView* Guard(const engine::bench::BenchRoom& room) {
    engine::SceneObject* object = engine::SceneObject::Create("Guard Cone");
    object->SetLayer(kConeLayer);
    object->transform()->SetPosition(room.guard());
    auto* filter = object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::MeshCollider>()->isTrigger = true;
    auto* cone = object->AddComponent<FieldOfView>();
    cone->viewMeshFilter = filter;
    cone->obstacleMask = 1 << kWallLayer;
    return cone;
}

void BM_ConeRebuild(benchmark::State& state) {
    RegisterEnemiesTypes();
    const engine::bench::BenchRoom room(static_cast<int>(state.range(0)), kRoomSeed);
    engine::World world;
    world.Install<engine::PhysicsSystem>();
    BuildRoom(room);
    FieldOfView* cone = Guard(room);
    world.Step();
    for (auto _ : state) {
        world.Step();
        benchmark::DoNotOptimize(cone->viewPoints.data());
    }
    state.counters["points"] = static_cast<double>(cone->viewPoints.size());
}

// Cooking a new collider mesh, triangles and their hierarchy: the cone's fan,
// and the same number of triangles lying in no order.
std::vector<Vector3> FanVertices() {
    std::vector<Vector3> vertices{Vector3::Zero()};
    for (int i = 0; i <= 900; ++i) {
        const float yaw = (-45.0f + 0.1f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        const float reach = 8.0f + 6.0f * std::fabs(std::sin(static_cast<float>(i) * 0.05f));
        vertices.push_back({std::sin(yaw) * reach, 0.0f, std::cos(yaw) * reach});
    }
    return vertices;
}

void BM_ConeColliderCook_Fan(benchmark::State& state) {
    const std::vector<Vector3> vertices = FanVertices();
    std::vector<int> indices;
    for (int k = 0; k + 2 < static_cast<int>(vertices.size()); ++k) {
        indices.insert(indices.end(), {0, k + 1, k + 2});
    }
    for (auto _ : state) {
        auto mesh = engine::TriangleMesh::Create(vertices, indices);
        benchmark::DoNotOptimize(mesh.get());
    }
}

void BM_ConeColliderCook_Soup(benchmark::State& state) {
    engine::RandomGenerator random(3);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (int t = 0; t < 900; ++t) {
        const Vector3 at{random.Range(-20.0f, 20.0f), random.Range(0.0f, 3.0f),
                         random.Range(-20.0f, 20.0f)};
        for (int k = 0; k < 3; ++k) {
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(at + Vector3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                            random.Range(-1.0f, 1.0f)});
        }
    }
    for (auto _ : state) {
        auto mesh = engine::TriangleMesh::Create(vertices, indices);
        benchmark::DoNotOptimize(mesh.get());
    }
}

// The machine is shared: each figure is the median of several runs.
void Median(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_ConeRebuild)->Arg(50)->Arg(200)->Apply(Median);
BENCHMARK(BM_ConeColliderCook_Fan)->Apply(Median);
BENCHMARK(BM_ConeColliderCook_Soup)->Apply(Median);

}  // namespace
