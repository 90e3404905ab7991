#include "engine/tween/path_curve.h"

#include <algorithm>

#include "engine/platform/assert.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 Bezier(const Vector3* p, int degree, float t) {
    const float u = 1.0f - t;
    switch (degree) {
        case 1:
            return u * p[0] + t * p[1];
        case 2:
            return u * u * p[0] + 2.0f * u * t * p[1] + t * t * p[2];
        default:
            return u * u * u * p[0] + 3.0f * u * u * t * p[1] + 3.0f * u * t * t * p[2] +
                   t * t * t * p[3];
    }
}

}  // namespace

PathCurve::PathCurve(std::span<const Vector3> points, PathType type, int resolution)
    : points_(points.begin(), points.end()), type_(type), resolution_(resolution) {
    ENGINE_ASSERT(!points_.empty(), "a path needs at least one point");
    if (resolution_ < 1) {
        Log::Warning("Path resolution must be at least 1; using 1");
        resolution_ = 1;
    }
    BuildSegments();
    Measure();
}

void PathCurve::BuildSegments() {
    const std::size_t count = points_.size();
    if (type_ != PathType::CubicBezier) {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            segments_.push_back({i, 1});
        }
        return;
    }
    std::size_t first = 0;
    while (first + 1 < count) {
        const int degree = static_cast<int>(std::min<std::size_t>(3, count - 1 - first));
        segments_.push_back({first, degree});
        first += static_cast<std::size_t>(degree);
    }
}

void PathCurve::Measure() {
    // A straight piece is exact with one chord, so only curves are subdivided.
    samplesPerSegment_ = type_ == PathType::Linear ? 1 : resolution_;
    distances_.reserve(segments_.size() * static_cast<std::size_t>(samplesPerSegment_) + 1);
    samples_.reserve(distances_.capacity());
    distances_.push_back(0.0f);
    samples_.push_back(points_.front());
    float total = 0.0f;
    for (const Segment& segment : segments_) {
        for (int k = 1; k <= samplesPerSegment_; ++k) {
            const Vector3 next =
                Evaluate(segment, static_cast<float>(k) / static_cast<float>(samplesPerSegment_));
            total += Vector3::Distance(samples_.back(), next);
            distances_.push_back(total);
            samples_.push_back(next);
        }
    }
}

Vector3 PathCurve::Evaluate(const Segment& segment, float t) const {
    if (type_ == PathType::CubicBezier) {
        return Bezier(&points_[segment.first], segment.degree, t);
    }
    const Vector3 p1 = points_[segment.first];
    const Vector3 p2 = points_[segment.first + 1];
    if (type_ == PathType::Linear) {
        return Vector3::LerpUnclamped(p1, p2, t);
    }
    // The end points stand in for the missing outer neighbours, which makes
    // the curve start and end on them heading towards their inner neighbour.
    const Vector3 p0 = segment.first > 0 ? points_[segment.first - 1] : p1;
    const Vector3 p3 = segment.first + 2 < points_.size() ? points_[segment.first + 2] : p2;
    return CatmullRom(p0, p1, p2, p3, t);
}

Vector3 PathCurve::PointAtDistance(float distance) const {
    if (segments_.empty() || !(distance > 0.0f)) {
        return points_.front();
    }
    if (distance >= Length()) {
        return points_.back();
    }
    // The last sample whose distance does not exceed `distance`; it is never
    // the final sample because `distance` is below the length.
    const auto above = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const auto sample = static_cast<std::size_t>(above - distances_.begin()) - 1;
    const auto perSegment = static_cast<std::size_t>(samplesPerSegment_);
    const Segment& segment = segments_[sample / perSegment];
    const float piece = 1.0f / static_cast<float>(samplesPerSegment_);
    const float t0 = static_cast<float>(sample % perSegment) * piece;
    const float wanted = distance - distances_[sample];
    const float span = distances_[sample + 1] - distances_[sample];
    if (!(wanted > 0.0f) || !(span > 0.0f)) {
        return samples_[sample];
    }
    // The parameter does not run evenly inside a piece either: after the
    // linear guess, one false-position step on the chord from the piece's
    // start takes out most of the remaining unevenness.
    const float guess = t0 + piece * wanted / span;
    const float reached = Vector3::Distance(samples_[sample], Evaluate(segment, guess));
    const float t = reached < wanted
                        ? guess + (t0 + piece - guess) * (wanted - reached) / (span - reached)
                        : t0 + (guess - t0) * wanted / reached;
    return Evaluate(segment, t);
}

}  // namespace engine
