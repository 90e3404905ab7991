/*
 * Decides whether two convex pieces overlap by looking for an axis along which their projections
 * leave a gap. The first gap found ends a test with false; true comes once no candidate axis parts
 * the pieces, or early for a triangle with a corner in the box. The box pair is measured in the
 * first box's frame, a triangle against a box in the box's frame with its centre at zero, and two
 * triangles in the frame their corners share. Nothing is kept between calls.
 */
#include "engine/physics/detail/separating_axis.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Interval {
    float min;
    float max;
};

// The axis need not be of unit length: the interval grows with it, so it compares only with
// reaches taken along the same axis. A zero axis gives [0, 0], which shows no gap.
Interval Project(Vector3 axis, Vector3 a, Vector3 b, Vector3 c) {
    const float pa = Vector3::Dot(axis, a);
    const float pb = Vector3::Dot(axis, b);
    const float pc = Vector3::Dot(axis, c);
    return {std::min({pa, pb, pc}), std::max({pa, pb, pc})};
}

}  // namespace

bool BoxesOverlap(Vector3 centerA, const Vector3 (&axesA)[3], Vector3 halfA, Vector3 centerB,
                  const Vector3 (&axesB)[3], Vector3 halfB) {
    // The small term keeps edge pairs that are almost parallel, whose cross
    // product is nearly zero, from reporting a false separation.
    constexpr float kParallel = 1e-6f;
    // Column j of r is B's axis j written in A's frame. The signed values turn the offset; the
    // absolute ones, slightly enlarged, measure reaches.
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(axesA[i], axesB[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    }
    const Vector3 offset = centerB - centerA;
    const float t[3] = {Vector3::Dot(offset, axesA[0]), Vector3::Dot(offset, axesA[1]),
                        Vector3::Dot(offset, axesA[2])};

    // A's face axes. Aligned boxes with half sizes of 1 and centres 3 apart along x give 3 against
    // about 2, so they are apart.
    for (int i = 0; i < 3; ++i) {
        const float rb = halfB.x * absR[i][0] + halfB.y * absR[i][1] + halfB.z * absR[i][2];
        if (std::fabs(t[i]) > halfA[i] + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = halfA.x * absR[0][j] + halfA.y * absR[1][j] + halfA.z * absR[2][j];
        // The offset along B's axis j, got by turning t with column j.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + halfB[j]) {
            return false;
        }
    }
    // Axes A_i x B_j, written out in A's frame.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // A's axis i is at right angles to the cross product, so its half size drops out. For
            // i = 0 the axis is (0, -r[2][j], r[1][j]), which leaves y weighted by absR[2][j] and
            // z by absR[1][j].
            const float ra = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j];
            const float rb = halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
            const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

bool TriangleOverlapsBox(Vector3 a, Vector3 b, Vector3 c, Vector3 halfSize) {
    for (int axis = 0; axis < 3; ++axis) {
        const float low = std::min({a[axis], b[axis], c[axis]});
        const float high = std::max({a[axis], b[axis], c[axis]});
        if (low > halfSize[axis] || high < -halfSize[axis]) {
            return false;
        }
    }
    // A corner in the box settles it; a vision cone's corners lie on the
    // walls its rays stopped at, so this is the usual answer for one.
    const auto holds = [&](Vector3 p) {
        return std::fabs(p.x) <= halfSize.x && std::fabs(p.y) <= halfSize.y &&
               std::fabs(p.z) <= halfSize.z;
    };
    if (holds(a) || holds(b) || holds(c)) {
        return true;
    }
    const Vector3 edges[3] = {b - a, c - b, a - c};
    const Vector3 boxAxes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    const Vector3 normal = Vector3::Cross(edges[0], edges[1]);
    // Offset and reach both carry the normal's length, so they compare without a root. A triangle
    // with no area has a zero normal and passes on to the edge axes.
    const float planeOffset = Vector3::Dot(normal, a);
    const float planeReach = halfSize.x * std::fabs(normal.x) + halfSize.y * std::fabs(normal.y) +
                             halfSize.z * std::fabs(normal.z);
    if (std::fabs(planeOffset) > planeReach) {
        return false;
    }
    for (const Vector3& edge : edges) {
        for (const Vector3& boxAxis : boxAxes) {
            const Vector3 axis = Vector3::Cross(edge, boxAxis);
            const Interval triangle = Project(axis, a, b, c);
            const float reach = halfSize.x * std::fabs(axis.x) + halfSize.y * std::fabs(axis.y) +
                                halfSize.z * std::fabs(axis.z);
            if (triangle.min > reach || triangle.max < -reach) {
                return false;
            }
        }
    }
    return true;
}

bool TrianglesOverlap(Vector3 a0, Vector3 b0, Vector3 c0, Vector3 a1, Vector3 b1, Vector3 c1,
                      float margin) {
    const Vector3 edges0[3] = {b0 - a0, c0 - b0, a0 - c0};
    const Vector3 edges1[3] = {b1 - a1, c1 - b1, a1 - c1};
    const Vector3 normal0 = Vector3::Cross(edges0[0], edges0[1]);
    const Vector3 normal1 = Vector3::Cross(edges1[0], edges1[1]);

    const auto separates = [&](Vector3 axis) {
        const Interval first = Project(axis, a0, b0, c0);
        const Interval second = Project(axis, a1, b1, c1);
        // Projections are stretched by the axis length, so the margin is too: a margin of 0.1 on
        // an axis of length 2 asks for a gap above 0.2. The root is spent only when the margin is
        // positive.
        const float slack = margin > 0.0f ? margin * axis.Magnitude() : 0.0f;
        return first.max + slack < second.min || second.max + slack < first.min;
    };
    if (separates(normal0) || separates(normal1)) {
        return false;
    }
    for (const Vector3& e0 : edges0) {
        for (const Vector3& e1 : edges1) {
            if (separates(Vector3::Cross(e0, e1))) {
                return false;
            }
        }
    }
    // Coplanar triangles share their normal and every edge cross product;
    // only the in-plane edge normals can part them.
    for (const Vector3& e0 : edges0) {
        if (separates(Vector3::Cross(normal0, e0))) {
            return false;
        }
    }
    for (const Vector3& e1 : edges1) {
        if (separates(Vector3::Cross(normal1, e1))) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
