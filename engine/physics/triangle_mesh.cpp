#include "engine/physics/triangle_mesh.h"

#include <string>

#include "engine/physics/detail/ray_tests.h"
#include "engine/platform/log.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

#if defined(__SSE2__)
// Each corner in one vector. Every product and sum is the scalar one in the
// scalar order, so a triangle is kept or left out as the plain test below
// decides.
__m128 Load(const Vector3& v) {
    return _mm_setr_ps(v.x, v.y, v.z, 0.0f);
}

template <int X, int Y, int Z>
__m128 Swizzle(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, Z, Y, X));
}

float SqrMagnitude(__m128 v) {
    const __m128 squares = _mm_mul_ps(v, v);
    return _mm_cvtss_f32(
        _mm_add_ss(_mm_add_ss(squares, Swizzle<1, 1, 1>(squares)), Swizzle<2, 2, 2>(squares)));
}

// For a triangle with edges e1 and e2 from its first corner, of squared
// lengths sqrE1 and sqrE2.
bool HasArea(__m128 e1, __m128 e2, float sqrE1, float sqrE2) {
    const __m128 cross = _mm_sub_ps(_mm_mul_ps(Swizzle<1, 2, 0>(e1), Swizzle<2, 0, 1>(e2)),
                                    _mm_mul_ps(Swizzle<2, 0, 1>(e1), Swizzle<1, 2, 0>(e2)));
    return SqrMagnitude(cross) > 1e-12f * sqrE1 * sqrE2;
}

bool HasArea(__m128 a, __m128 b, __m128 c) {
    const __m128 e1 = _mm_sub_ps(b, a);
    const __m128 e2 = _mm_sub_ps(c, a);
    return HasArea(e1, e2, SqrMagnitude(e1), SqrMagnitude(e2));
}
#else
bool HasArea(const TriangleMesh::Triangle& t) {
    const Vector3 e1 = t.b - t.a;
    const Vector3 e2 = t.c - t.a;
    const float sqrArea = Vector3::Cross(e1, e2).SqrMagnitude();
    return sqrArea > 1e-12f * e1.SqrMagnitude() * e2.SqrMagnitude();
}
#endif

// A negative index turns into one past any vertex count.
bool InRange(int index, std::size_t vertexCount) {
    return static_cast<std::size_t>(static_cast<unsigned>(index)) < vertexCount;
}

// The triangle whose indices start at `first`.
bool TriangleInRange(std::span<const int> indices, std::size_t first, std::size_t vertexCount) {
    return InRange(indices[first], vertexCount) && InRange(indices[first + 1], vertexCount) &&
           InRange(indices[first + 2], vertexCount);
}

// Whether every triangle shares its first corner with the first triangle
// and its second with the third of the triangle before: a fan round one
// vertex, as a vision cone's mesh is laid out, in which each triangle brings
// one new corner.
bool IsIndexFan(std::span<const int> indices) {
    for (std::size_t i = 3; i < indices.size(); i += 3) {
        if (indices[i] != indices[0] || indices[i + 1] != indices[i - 1]) {
            return false;
        }
    }
    return true;
}

// Names the first index outside the vertices.
[[gnu::cold]] std::shared_ptr<const TriangleMesh> RefuseIndex(std::span<const int> indices,
                                                              std::size_t vertexCount) {
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (!InRange(indices[k], vertexCount)) {
            Log::Error("Triangle mesh: index " + std::to_string(indices[k]) + " at position " +
                       std::to_string(k) + " is outside the " + std::to_string(vertexCount) +
                       " vertices");
            break;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const TriangleMesh> TriangleMesh::Create(std::span<const Vector3> vertices,
                                                         std::span<const int> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error("Triangle mesh: the index count " + std::to_string(indices.size()) +
                   " is not a multiple of 3");
        return nullptr;
    }
    // Each index is checked as its triangle is read, and the kept
    // triangles' bounds grow in the same pass.
    const std::size_t vertexCount = vertices.size();
    // Written through a pointer of the loop's own: a push_back would keep
    // the vector's end, and with it the bounds, in memory from one triangle
    // to the next, and each would wait on the store before.
    std::vector<Triangle> triangles(indices.size() / 3);
    Triangle* kept = triangles.data();
    Aabb bounds;
#if defined(__SSE2__)
    __m128 low = Load(bounds.min);
    __m128 high = Load(bounds.max);
    const auto keep = [&](const Vector3& a, const Vector3& b, const Vector3& c, __m128 va,
                          __m128 vb, __m128 vc) {
        low = _mm_min_ps(low, _mm_min_ps(_mm_min_ps(va, vb), vc));
        high = _mm_max_ps(high, _mm_max_ps(_mm_max_ps(va, vb), vc));
        *kept++ = {a, b, c};
    };
    if (!indices.empty() && IsIndexFan(indices)) {
        // The first corner and the edge to the second carry over from one
        // triangle to the next, so each triangle loads and measures only
        // its new corner; the numbers are those of the loop below.
        if (!TriangleInRange(indices, 0, vertexCount)) {
            return RefuseIndex(indices, vertexCount);
        }
        const Vector3& a = vertices[indices[0]];
        const __m128 va = Load(a);
        __m128 vb = Load(vertices[indices[1]]);
        __m128 e1 = _mm_sub_ps(vb, va);
        float sqrE1 = SqrMagnitude(e1);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            if (!InRange(indices[i + 2], vertexCount)) {
                return RefuseIndex(indices, vertexCount);
            }
            const Vector3& c = vertices[indices[i + 2]];
            const __m128 vc = Load(c);
            const __m128 e2 = _mm_sub_ps(vc, va);
            const float sqrE2 = SqrMagnitude(e2);
            if (HasArea(e1, e2, sqrE1, sqrE2)) {
                keep(a, vertices[indices[i + 1]], c, va, vb, vc);
            }
            vb = vc;
            e1 = e2;
            sqrE1 = sqrE2;
        }
    } else {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            if (!TriangleInRange(indices, i, vertexCount)) {
                return RefuseIndex(indices, vertexCount);
            }
            const Vector3& a = vertices[indices[i]];
            const Vector3& b = vertices[indices[i + 1]];
            const Vector3& c = vertices[indices[i + 2]];
            const __m128 va = Load(a);
            const __m128 vb = Load(b);
            const __m128 vc = Load(c);
            if (HasArea(va, vb, vc)) {
                keep(a, b, c, va, vb, vc);
            }
        }
    }
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, low);
    bounds.min = {lanes[0], lanes[1], lanes[2]};
    _mm_store_ps(lanes, high);
    bounds.max = {lanes[0], lanes[1], lanes[2]};
#else
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        if (!TriangleInRange(indices, i, vertexCount)) {
            return RefuseIndex(indices, vertexCount);
        }
        const Triangle triangle{vertices[indices[i]], vertices[indices[i + 1]],
                                vertices[indices[i + 2]]};
        if (HasArea(triangle)) {
            bounds.Grow(triangle.a);
            bounds.Grow(triangle.b);
            bounds.Grow(triangle.c);
            *kept++ = triangle;
        }
    }
#endif
    triangles.resize(static_cast<std::size_t>(kept - triangles.data()));
    return std::shared_ptr<const TriangleMesh>(new TriangleMesh(std::move(triangles), bounds));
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
