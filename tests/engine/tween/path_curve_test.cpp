/*
 * Builds curves through or along lists of points and checks their measured length and the points
 * found at given distances. Linear paths have exact answers, while the curved ones are held
 * against known shapes, such as a circle, or against the same curve measured at another
 * resolution. Two helpers serve the tests: one makes a closed ring of points and the other finds
 * how near a curve comes to a point. The edge cases are distances beyond the ends, a single point,
 * and a resolution below one.
 */
#include "engine/tween/path_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/platform/log_capture.h"
#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

// Eight points around a circle of radius 5, the first repeated at the end.
std::vector<Vector3> Circle() {
    std::vector<Vector3> points;
    for (int i = 0; i <= 8; ++i) {
        // Taking the index modulo 8 makes the last point identical to the first, where the sine
        // and cosine of a full turn would differ by rounding.
        const float angle = static_cast<float>(i % 8) * Mathf::kPI / 4.0f;
        points.push_back({5.0f * std::sin(angle), 0.0f, 5.0f * std::cos(angle)});
    }
    return points;
}

float ClosestSampleTo(const PathCurve& path, Vector3 point) {
    float closest = 1e9f;
    // Tries 4001 evenly spaced fractions of the path. The result is never below the true distance
    // to the curve, and it can exceed it by a little because of the gaps between samples.
    for (int i = 0; i <= 4000; ++i) {
        closest = std::fmin(closest, Vector3::Distance(path.PointAt(i / 4000.0f), point));
    }
    return closest;
}

TEST(PathCurveTest, LinearPathIsMeasuredExactlyAndTurnsAtItsCorners) {
    const std::vector<Vector3> points{{0, 0, 0}, {3, 0, 0}, {3, 0, 4}, {3, 2, 4}};
    // Cutting a straight segment into more pieces must not change its length, so both resolutions
    // expect 3 + 4 + 2 = 9.
    for (int resolution : {1, 10}) {
        const PathCurve path(points, PathType::Linear, resolution);
        EXPECT_FLOAT_EQ(path.Length(), 9.0f);
        EXPECT_TRUE(Near(path.PointAtDistance(1.5f), {1.5f, 0, 0}));
        EXPECT_TRUE(Near(path.PointAtDistance(3.0f), {3, 0, 0}));
        EXPECT_TRUE(Near(path.PointAtDistance(5.0f), {3, 0, 2}));
        // The second corner lies at distance 3 + 4 = 7, which leaves 1 unit to climb on the last
        // segment.
        EXPECT_TRUE(Near(path.PointAtDistance(8.0f), {3, 1, 4}));
    }
}

TEST(PathCurveTest, DistancesOutsideThePathClampToItsEnds) {
    const std::vector<Vector3> points{{1, 0, 0}, {1, 0, 5}, {4, 0, 5}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom, PathType::CubicBezier}) {
        const PathCurve path(points, type, 10);
        EXPECT_EQ(path.PointAtDistance(-2.0f), points.front());
        EXPECT_EQ(path.PointAtDistance(path.Length() + 1.0f), points.back());
        EXPECT_EQ(path.PointAt(1.0f), points.back());
    }
}

TEST(PathCurveTest, OnePointIsAPathOfLengthZero) {
    const std::vector<Vector3> points{{2, 0, 7}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom, PathType::CubicBezier}) {
        const PathCurve path(points, type, 10);
        EXPECT_EQ(path.Length(), 0.0f);
        // With a length of zero there is nothing to divide a distance by, so a fraction must still
        // give the point itself and not a NaN.
        EXPECT_EQ(path.PointAt(0.5f), points.front());
    }
}

TEST(PathCurveTest, CatmullRomPassesThroughEveryPointAndLeavesTowardsTheSecond) {
    const std::vector<Vector3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {8, 0, 6}};
    const PathCurve path(points, PathType::CatmullRom, 10);
    for (Vector3 point : points) {
        EXPECT_LT(ClosestSampleTo(path, point), 0.01f);
    }
    // A point very close to the start stands in for the tangent there. A dot product above 0.99
    // allows about 8 degrees of deviation.
    const Vector3 heading = (path.PointAtDistance(0.01f) - points[0]).Normalized();
    EXPECT_GT(Vector3::Dot(heading, Vector3::Right()), 0.99f);
    // The curve bows outside the corners, so it is longer than the polyline.
    const float polyline = 4.0f + 4.0f + std::sqrt(20.0f);
    EXPECT_GT(path.Length(), polyline);
}

TEST(PathCurveTest, CatmullRomThroughACircleHasTheCircumference) {
    const PathCurve path(Circle(), PathType::CatmullRom, 10);
    // The curve only approximates a circle, so 2 percent of the circumference is allowed, about
    // 0.63 of 31.4.
    EXPECT_NEAR(path.Length(), 2.0f * Mathf::kPI * 5.0f, 0.02f * 2.0f * Mathf::kPI * 5.0f);
}

TEST(PathCurveTest, ResolutionSetsHowFinelyACurveIsMeasured) {
    const std::vector<Vector3> circle = Circle();
    // One piece per segment measures only the chords between the points.
    const PathCurve coarse(circle, PathType::CatmullRom, 1);
    EXPECT_NEAR(coarse.Length(), 8.0f * Vector3::Distance(circle[0], circle[1]), 1e-3f);
    const PathCurve fine(circle, PathType::CatmullRom, 10);
    const PathCurve finer(circle, PathType::CatmullRom, 100);
    // Eight chords of about 3.83 add up to 30.6 against a circumference of 31.4, so a finer
    // measurement has to gain clearly more than 0.3.
    EXPECT_GT(fine.Length(), coarse.Length() + 0.3f);
    EXPECT_NEAR(fine.Length(), finer.Length(), 0.01f * finer.Length());
}

TEST(PathCurveTest, EqualDistancesAreEqualStepsAlongTheCurve) {
    // A short segment beside a long one: stepping the curve parameter evenly
    // would crawl through the first and rush through the second.
    const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {10, 0, 2}, {14, 0, 8}};
    for (PathType type : {PathType::CatmullRom, PathType::CubicBezier}) {
        SCOPED_TRACE(static_cast<int>(type));
        const PathCurve path(points, type, 10);
        const int steps = 50;
        const float step = path.Length() / steps;
        Vector3 previous = path.PointAt(0.0f);
        for (int i = 1; i <= steps; ++i) {
            const Vector3 next = path.PointAtDistance(step * static_cast<float>(i));
            // The straight distance between neighbours is slightly shorter than the arc between
            // them, hence the 3 percent of slack.
            EXPECT_NEAR(Vector3::Distance(previous, next), step, 0.03f * step) << "step " << i;
            previous = next;
        }
    }
}

TEST(PathCurveTest, CubicBezierUsesTheInnerPointsAsControls) {
    // Symmetric controls put the curve's middle at the middle of its length.
    const std::vector<Vector3> points{{0, 0, 0}, {0, 0, 1}, {2, 0, 1}, {2, 0, 0}};
    const PathCurve path(points, PathType::CubicBezier, 10);
    // At the middle the four points weigh 1/8, 3/8, 3/8 and 1/8, so x is 3/8 * 2 + 1/8 * 2 = 1 and
    // z is 3/8 + 3/8 = 0.75.
    EXPECT_TRUE(Near(path.PointAt(0.5f), {1.0f, 0.0f, 0.75f}, 1e-3f));
    // A control point pulls the curve without lying on it, unlike the points of a Catmull-Rom
    // path.
    EXPECT_GT(ClosestSampleTo(path, points[1]), 0.2f);
    EXPECT_TRUE(Near(path.PointAt(1.0f), points[3]));
}

TEST(PathCurveTest, CubicBezierTailEndsWithAStraightPiece) {
    const std::vector<Vector3> curve{{0, 0, 0}, {0, 0, 1}, {2, 0, 1}, {2, 0, 0}};
    std::vector<Vector3> withTail = curve;
    // Four points make up the cubic piece, and this fifth one adds a straight run of 3 units from
    // (2, 0, 0).
    withTail.push_back({2, 0, -3});
    const PathCurve head(curve, PathType::CubicBezier, 10);
    const PathCurve path(withTail, PathType::CubicBezier, 10);
    EXPECT_NEAR(path.Length(), head.Length() + 3.0f, 1e-4f);
    EXPECT_TRUE(Near(path.PointAtDistance(head.Length() + 1.5f), {2, 0, -1.5f}));
}

TEST(PathCurveTest, ResolutionBelowOneWarnsAndMeasuresChords) {
    // The capture has to exist before the path is built, because the warning is logged during
    // construction.
    LogCapture log;
    const std::vector<Vector3> circle = Circle();
    const PathCurve path(circle, PathType::CatmullRom, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Path resolution must be at least 1; using 1"));
    EXPECT_NEAR(path.Length(), PathCurve(circle, PathType::CatmullRom, 1).Length(), 1e-5f);
}

}  // namespace
}  // namespace engine
