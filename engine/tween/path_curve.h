#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/tween/path_type.h"

namespace engine {

// A curve through a list of points, measured once so that positions can be
// asked for by distance along it. Each curved segment is cut into
// `resolution` pieces; the summed chords are the path's length, and moving
// by equal distances moves at an even speed along the curve. Straight paths
// are measured exactly and ignore the resolution.
class PathCurve {
public:
    // `points` must not be empty; one point is a path of length zero. A
    // resolution below 1 is treated as 1, with a warning.
    PathCurve(std::span<const Vector3> points, PathType type, int resolution);

    float Length() const { return distances_.back(); }

    // The point `distance` along the curve, clamped to its ends.
    Vector3 PointAtDistance(float distance) const;
    // The point at `fraction` of the length, clamped to [0, 1].
    Vector3 PointAt(float fraction) const { return PointAtDistance(fraction * Length()); }

private:
    // A piece of the curve: for Catmull-Rom and straight paths the points
    // `first` and `first + 1`; for Bézier paths `degree + 1` points from `first`.
    struct Segment {
        std::size_t first;
        int degree;
    };

    Vector3 Evaluate(const Segment& segment, float t) const;
    void BuildSegments();
    void Measure();

    std::vector<Vector3> points_;
    PathType type_;
    int resolution_;
    std::vector<Segment> segments_;
    // Each sample's point and its distance from the start; sample k lies in segment
    // k / samplesPerSegment_, at parameter (k % samplesPerSegment_) / samplesPerSegment_.
    std::vector<float> distances_;
    std::vector<Vector3> samples_;
    int samplesPerSegment_ = 1;
};

}  // namespace engine
