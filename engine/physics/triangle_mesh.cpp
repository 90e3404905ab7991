#include "engine/physics/triangle_mesh.h"

#include <algorithm>
#include <string>

#include "engine/physics/detail/ray_tests.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

bool HasArea(const TriangleMesh::Triangle& t) {
    const Vector3 e1 = t.b - t.a;
    const Vector3 e2 = t.c - t.a;
    const float sqrArea = Vector3::Cross(e1, e2).SqrMagnitude();
    return sqrArea > 1e-12f * e1.SqrMagnitude() * e2.SqrMagnitude();
}

}  // namespace

std::shared_ptr<const TriangleMesh> TriangleMesh::Create(std::span<const Vector3> vertices,
                                                         std::span<const int> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error("Triangle mesh: the index count " + std::to_string(indices.size()) +
                   " is not a multiple of 3");
        return nullptr;
    }
    // One pass over the lowest and highest index finds whether any is out
    // of range; only then is the first such index looked for, to name it.
    int lowest = 0;
    int highest = 0;
    for (const int index : indices) {
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
    }
    if (lowest < 0 || static_cast<std::size_t>(highest) >= vertices.size()) {
        for (std::size_t k = 0; k < indices.size(); ++k) {
            if (indices[k] < 0 || static_cast<std::size_t>(indices[k]) >= vertices.size()) {
                Log::Error("Triangle mesh: index " + std::to_string(indices[k]) + " at position " +
                           std::to_string(k) + " is outside the " +
                           std::to_string(vertices.size()) + " vertices");
                return nullptr;
            }
        }
    }
    // The kept triangles' bounds grow in the same pass, alternating between
    // two boxes so the walk is not one long chain of dependent comparisons.
    std::vector<Triangle> triangles;
    triangles.reserve(indices.size() / 3);
    Aabb halves[2];
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Triangle triangle{vertices[indices[i]], vertices[indices[i + 1]],
                                vertices[indices[i + 2]]};
        if (HasArea(triangle)) {
            Aabb& box = halves[triangles.size() % 2];
            box.min = Vector3::Min(box.min,
                                   Vector3::Min(Vector3::Min(triangle.a, triangle.b), triangle.c));
            box.max = Vector3::Max(box.max,
                                   Vector3::Max(Vector3::Max(triangle.a, triangle.b), triangle.c));
            triangles.push_back(triangle);
        }
    }
    halves[0].Grow(halves[1]);
    return std::shared_ptr<const TriangleMesh>(new TriangleMesh(std::move(triangles), halves[0]));
}

TriangleMesh::TriangleMesh(std::vector<Triangle> triangles, const Aabb& bounds)
    : triangles_(std::move(triangles)), bounds_(bounds) {
    if (!fan_.Build(triangles_)) {
        tree_.Build(triangles_);
    }
}

bool TriangleMesh::Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                           Vector3& normal) const {
    float best = maxDistance;
    bool hit = false;
    const auto test = [&](int index, float& tMax) {
        const Triangle& t = triangles_[index];
        float candidate = 0.0f;
        Vector3 candidateNormal;
        if (RayTriangle(origin, direction, t.a, t.b, t.c, tMax, candidate, candidateNormal)) {
            tMax = candidate;
            distance = candidate;
            normal = candidateNormal;
            hit = true;
        }
    };
    if (fan_.Empty()) {
        tree_.Raycast(origin, direction, best, test);
    } else {
        fan_.Raycast(origin, direction, best, test);
    }
    return hit;
}

}  // namespace engine
