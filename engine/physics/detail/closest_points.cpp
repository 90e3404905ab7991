#include "engine/physics/detail/closest_points.h"

#include <algorithm>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/physics/detail/ray_tests.h"

namespace engine {

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 start, Vector3 end) {
    const Vector3 d = end - start;
    const float sqrLength = d.SqrMagnitude();
    if (sqrLength == 0.0f) {
        return start;
    }
    const float t = Mathf::Clamp01(Vector3::Dot(point - start, d) / sqrLength);
    return start + d * t;
}

float SqrDistancePointSegment(Vector3 point, Vector3 start, Vector3 end) {
    return (point - ClosestPointOnSegment(point, start, end)).SqrMagnitude();
}

float SqrDistanceSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.SqrMagnitude();
    const float e = d2.SqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a == 0.0f && e == 0.0f) {
        return r.SqrMagnitude();
    }
    if (a == 0.0f) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e == 0.0f) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments: any start on the first will do, the clamping
            // below then finds the nearest pair.
            s = denominator > 1e-12f * a * e ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

// Finds the Voronoi region of the triangle that holds the point: a corner, an
// edge or the face.
Vector3 ClosestPointOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = point - a;
    const float d1 = Vector3::Dot(ab, ap);
    const float d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) {
        return a;
    }
    const Vector3 bp = point - b;
    const float d3 = Vector3::Dot(ab, bp);
    const float d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) {
        return b;
    }
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        return a + ab * (d1 / (d1 - d3));
    }
    const Vector3 cp = point - c;
    const float d5 = Vector3::Dot(ab, cp);
    const float d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // Inside the face the barycentric route cancels badly on long thin
    // triangles (a vision cone is made of them); dropping the point onto the
    // plane does not.
    const Vector3 normal = Vector3::Cross(ab, ac);
    return point - normal * (Vector3::Dot(ap, normal) / normal.SqrMagnitude());
}

float SqrDistanceSegmentTriangle(Vector3 p, Vector3 q, Vector3 a, Vector3 b, Vector3 c) {
    if (SegmentCrossesTriangle(p, q, a, b, c)) {
        return 0.0f;
    }
    // Apart, the nearest pair involves an end of the segment or an edge.
    float best = (p - ClosestPointOnTriangle(p, a, b, c)).SqrMagnitude();
    best = std::min(best, (q - ClosestPointOnTriangle(q, a, b, c)).SqrMagnitude());
    best = std::min(best, SqrDistanceSegmentSegment(p, q, a, b));
    best = std::min(best, SqrDistanceSegmentSegment(p, q, b, c));
    best = std::min(best, SqrDistanceSegmentSegment(p, q, c, a));
    return best;
}

float SqrDistancePointBox(Vector3 point, Vector3 halfSize) {
    float sum = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float excess = std::fabs(point[axis]) - halfSize[axis];
        if (excess > 0.0f) {
            sum += excess * excess;
        }
    }
    return sum;
}

// Along the segment the squared distance to the box is convex and piecewise
// quadratic, with pieces changing where the segment crosses a face plane.
// Minimising each piece exactly gives the exact distance.
float SqrDistanceSegmentBox(Vector3 p, Vector3 q, Vector3 halfSize) {
    const Vector3 d = q - p;
    float breaks[8] = {0.0f, 1.0f};
    int breakCount = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0.0f) {
            continue;
        }
        for (const float plane : {-halfSize[axis], halfSize[axis]}) {
            const float t = (plane - p[axis]) / d[axis];
            if (t > 0.0f && t < 1.0f) {
                breaks[breakCount++] = t;
            }
        }
    }
    std::sort(breaks, breaks + breakCount);

    float best = std::numeric_limits<float>::max();
    for (int i = 0; i + 1 < breakCount; ++i) {
        const float t0 = breaks[i];
        const float t1 = breaks[i + 1];
        const float middle = 0.5f * (t0 + t1);
        // On this piece each axis stays below, inside or above the box;
        // collect the quadratic a t^2 + b t of the axes outside.
        float a = 0.0f;
        float b = 0.0f;
        float bound[3] = {0.0f, 0.0f, 0.0f};
        bool outside[3] = {false, false, false};
        for (int axis = 0; axis < 3; ++axis) {
            const float x = p[axis] + d[axis] * middle;
            if (x < -halfSize[axis] || x > halfSize[axis]) {
                outside[axis] = true;
                bound[axis] = x < 0.0f ? -halfSize[axis] : halfSize[axis];
                a += d[axis] * d[axis];
                b += 2.0f * d[axis] * (p[axis] - bound[axis]);
            }
        }
        const float t = a > 0.0f ? Mathf::Clamp(-b / (2.0f * a), t0, t1) : t0;
        float sum = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            if (outside[axis]) {
                const float excess = p[axis] + d[axis] * t - bound[axis];
                sum += excess * excess;
            }
        }
        best = std::min(best, sum);
    }
    return best;
}

}  // namespace engine
