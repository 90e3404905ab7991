/*
 * Checks the squared-distance functions from segments to boxes, triangles and other segments,
 * along with the closest point on a triangle. Random segments are compared with a dense walk along
 * the same segment, which relies on the simpler point functions, while segment pairs and a thin
 * triangle have answers worked out by hand. Fixed seeds repeat the same inputs on each run.
 */
#include "engine/physics/detail/closest_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/platform/random_generator.h"

namespace engine {
namespace {

// Reference distances by dense sampling: an upper bound that comes within a
// hair of the truth, so the exact answers must never exceed it and must lie
// close below it.
constexpr int kSamples = 400;

Vector3 RandomPoint(RandomGenerator& random, float reach) {
    return {random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
}

// Takes no box position: the box is centred on the origin and reaches `half` to each side.
float SampledSegmentBox(Vector3 p, Vector3 q, Vector3 half) {
    float best = std::numeric_limits<float>::max();
    // Runs to kSamples inclusive, 401 points, so both ends of the segment are tried.
    for (int i = 0; i <= kSamples; ++i) {
        best = std::min(best, SqrDistancePointBox(Vector3::Lerp(p, q, i / float(kSamples)), half));
    }
    return best;
}

float SampledSegmentTriangle(Vector3 p, Vector3 q, Vector3 a, Vector3 b, Vector3 c) {
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i <= kSamples; ++i) {
        const Vector3 s = Vector3::Lerp(p, q, i / float(kSamples));
        best = std::min(best, (s - ClosestPointOnTriangle(s, a, b, c)).SqrMagnitude());
    }
    return best;
}

TEST(ClosestPoints, SegmentToBoxIsTheLeastDistanceAlongTheSegment) {
    RandomGenerator random(3);
    const Vector3 half{1.0f, 0.5f, 2.0f};
    for (int i = 0; i < 300; ++i) {
        const Vector3 p = RandomPoint(random, 4);
        const Vector3 q = RandomPoint(random, 4);
        const float exact = std::sqrt(SqrDistanceSegmentBox(p, q, half));
        const float sampled = std::sqrt(SampledSegmentBox(p, q, half));
        ASSERT_LE(exact, sampled + 1e-5f) << i;
        // Points lie within 4 on each axis, so a segment is at most about 13.9 long and its
        // samples 0.035 apart. The true nearest point is then within 0.018 of a sample, well
        // inside the 0.05 allowed.
        ASSERT_GE(exact, sampled - 0.05f) << i;
    }
}

TEST(ClosestPoints, SegmentToTriangleIsTheLeastDistanceAlongTheSegment) {
    RandomGenerator random(5);
    for (int i = 0; i < 300; ++i) {
        const Vector3 a = RandomPoint(random, 3);
        const Vector3 b = RandomPoint(random, 3);
        const Vector3 c = RandomPoint(random, 3);
        const Vector3 p = RandomPoint(random, 4);
        const Vector3 q = RandomPoint(random, 4);
        const float exact = std::sqrt(SqrDistanceSegmentTriangle(p, q, a, b, c));
        const float sampled = std::sqrt(SampledSegmentTriangle(p, q, a, b, c));
        ASSERT_LE(exact, sampled + 1e-4f) << i;
        ASSERT_GE(exact, sampled - 0.05f) << i;
    }
}

TEST(ClosestPoints, SegmentPairs) {
    struct Case {
        Vector3 p1, q1, p2, q2;
        float distance;
    };
    // Distances follow from the nearest points: in the fourth row the ends (2,0,0) and (5,4,0)
    // differ by 3 and 4, which gives 5.
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {1, 1, -1}, {1, 1, 1}, 1.0f},  // crossing, apart in y
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, 0.0f},  // crossing
        {{0, 0, 0}, {2, 0, 0}, {1, 3, 0}, {5, 3, 0}, 3.0f},   // parallel, overlapping
        {{0, 0, 0}, {2, 0, 0}, {5, 4, 0}, {9, 4, 0}, 5.0f},   // parallel, apart: ends
        {{0, 0, 0}, {0, 0, 0}, {3, -1, 4}, {3, 1, 4}, 5.0f},  // a point
        {{0, 0, 0}, {2, 0, 0}, {4, 1, 0}, {4, 1, 0}, std::sqrt(5.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(std::sqrt(SqrDistanceSegmentSegment(c.p1, c.q1, c.p2, c.q2)), c.distance,
                    1e-5f);
        // Swapping the segments must not change the answer, so a degenerate one is tried in either
        // place.
        EXPECT_NEAR(std::sqrt(SqrDistanceSegmentSegment(c.p2, c.q2, c.p1, c.q1)), c.distance,
                    1e-5f);
    }
}

TEST(ClosestPoints, LongThinTrianglesKeepTheirDigits) {
    // A one-degree sliver ten units long, as a vision cone is made of.
    const Vector3 a{0, 0, 0};
    const Vector3 b{9.96194649f, 0, 0.871557891f};
    const Vector3 c{9.9756403f, 0, 0.697565258f};
    // Seen from a, this lies at about 4.76 degrees, between the edges at 4 and 5, so its foot is
    // straight below, inside the sliver.
    const Vector3 above{6, 0.5f, 0.5f};
    const Vector3 foot = ClosestPointOnTriangle(above, a, b, c);
    EXPECT_NEAR((foot - Vector3{6, 0, 0.5f}).Magnitude(), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
