#include "engine/physics/detail/fan_index.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Below this many triangles a hierarchy is one leaf and a fan gains nothing.
constexpr std::size_t kFewestTriangles = 16;

// A corner counts as in the plane when it lies off it by no more than this
// share of its distance from the apex, rounding of a flat mesh moved into
// its object's frame included.
constexpr float kFlatness = 1e-4f;

// One corner shared by two triangles: the same bits, compared as integers
// with no rules for NaN or signed zeros to slow them.
bool SameCorner(const Vector3& a, const Vector3& b) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are the point.
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}

#if defined(__SSE2__)
// Places of four corners, lane by lane, as PlaceOf gives them one by one.
struct Places4 {
    __m128 turn;
    __m128 sqrDistance;
    __m128 off;
    __m128 spread;
};

// The apex and the plane's axes spread over four lanes.
class Axes4 {
public:
    Axes4(Vector3 apex, Vector3 u, Vector3 w, Vector3 normal)
        : apex_(Spread(apex)), u_(Spread(u)), w_(Spread(w)), normal_(Spread(normal)) {}

    Places4 Place(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) const {
        const __m128 x = _mm_sub_ps(_mm_setr_ps(p0.x, p1.x, p2.x, p3.x), apex_.x);
        const __m128 y = _mm_sub_ps(_mm_setr_ps(p0.y, p1.y, p2.y, p3.y), apex_.y);
        const __m128 z = _mm_sub_ps(_mm_setr_ps(p0.z, p1.z, p2.z, p3.z), apex_.z);
        const __m128 along = Dot(u_, x, y, z);
        const __m128 across = Dot(w_, x, y, z);
        const __m128 sign = _mm_set1_ps(-0.0f);
        const __m128 spread = _mm_add_ps(_mm_andnot_ps(sign, along), _mm_andnot_ps(sign, across));
        const __m128 turn = PseudoAngle4(along, across);
        const __m128 sqrDistance =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z));
        const __m128 off = _mm_andnot_ps(sign, Dot(normal_, x, y, z));
        return {turn, sqrDistance, off, spread};
    }

private:
    struct Lanes {
        __m128 x;
        __m128 y;
        __m128 z;
    };

    static Lanes Spread(Vector3 v) {
        return {_mm_set1_ps(v.x), _mm_set1_ps(v.y), _mm_set1_ps(v.z)};
    }
    static __m128 Dot(const Lanes& axis, __m128 x, __m128 y, __m128 z) {
        return _mm_add_ps(_mm_add_ps(_mm_mul_ps(axis.x, x), _mm_mul_ps(axis.y, y)),
                          _mm_mul_ps(axis.z, z));
    }

    Lanes apex_;
    Lanes u_;
    Lanes w_;
    Lanes normal_;
};
#endif

}  // namespace

bool FanIndex::Clear() {
    start_.clear();
    end_.clear();
    sqrReach_.clear();
    thickness_ = 0.0f;
    return false;
}

FanIndex::Place FanIndex::PlaceOf(Vector3 corner) const {
    const Vector3 offset = corner - apex_;
    const float x = Vector3::Dot(offset, u_);
    const float y = Vector3::Dot(offset, w_);
    const float spread = std::fabs(x) + std::fabs(y);
    return {PseudoAngle(x, y), offset.SqrMagnitude(), std::fabs(Vector3::Dot(offset, normal_)),
            spread};
}

bool FanIndex::Build(std::span<const MeshTriangle> triangles) {
    Clear();
    if (triangles.size() < kFewestTriangles) {
        return false;
    }
    const MeshTriangle& first = triangles.front();
    apex_ = first.a;
    normal_ = Vector3::Cross(first.b - apex_, first.c - apex_).Normalized();
    u_ = (first.b - apex_).Normalized();
    w_ = Vector3::Cross(normal_, u_);
    if (normal_ == Vector3::Zero() || u_ == Vector3::Zero()) {
        return false;
    }
    const std::size_t count = triangles.size();
    start_.resize(count);
    end_.resize(count);
    sqrReach_.resize(count);
    // First, with no branches, every third corner's place: its pseudo-angle
    // (not yet unwrapped) into end_, its squared distance into sqrReach_.
    bool bent = false;
    float thickness = 0.0f;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four corners at a time: a division costs as much for four as for one.
    const Axes4 axes(apex_, u_, w_, normal_);
    __m128 bent4 = _mm_setzero_ps();
    __m128 thickness4 = _mm_setzero_ps();
    for (; i + 4 <= count; i += 4) {
        const Places4 places =
            axes.Place(triangles[i].c, triangles[i + 1].c, triangles[i + 2].c, triangles[i + 3].c);
        _mm_storeu_ps(&end_[i], places.turn);
        _mm_storeu_ps(&sqrReach_[i], places.sqrDistance);
        bent4 = _mm_or_ps(
            bent4, _mm_cmpgt_ps(places.off, _mm_mul_ps(_mm_set1_ps(kFlatness), places.spread)));
        thickness4 = _mm_max_ps(thickness4, places.off);
    }
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, thickness4);
    thickness = std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
    bent = _mm_movemask_ps(bent4) != 0;
#endif
    for (; i < count; ++i) {
        const Place place = PlaceOf(triangles[i].c);
        end_[i] = place.turn;
        sqrReach_[i] = place.sqrDistance;
        bent |= place.off > kFlatness * place.spread;
        thickness = std::max(thickness, place.off);
    }
    if (bent) {
        return Clear();
    }
    // Then in order: the shared corner, the second corners (a fan's
    // triangles share their outline corners in turn, so each second corner
    // is usually the third of the triangle before), the unwrapping and the
    // rising order. Neighbouring corners of a fan lie less than half a turn
    // apart, which is what the unwrapping leans on.
    float previous = 0.0f;
    const auto unwrap = [&](float turn) {
        if (turn <= previous - 2.0f) {
            turn += 4.0f;
        } else if (turn > previous + 2.0f) {
            turn -= 4.0f;
        }
        previous = turn;
        return turn;
    };
    float sqrLast = (first.b - apex_).SqrMagnitude();
    for (i = 0; i < count; ++i) {
        const MeshTriangle& t = triangles[i];
        if (!SameCorner(t.a, apex_)) {
            return Clear();
        }
        float start = previous;
        float sqrB = sqrLast;
        if (i > 0 && !SameCorner(t.b, triangles[i - 1].c)) {
            const Place place = PlaceOf(t.b);
            if (place.off > kFlatness * place.spread) {
                return Clear();
            }
            thickness = std::max(thickness, place.off);
            start = unwrap(place.turn);
            sqrB = place.sqrDistance;
        }
        const float end = unwrap(end_[i]);
        const bool rising = i == 0 || (start >= start_[i - 1] && end >= end_[i - 1]);
        if (!rising || end < start || end > 4.0f + kSlack) {
            return Clear();
        }
        start_[i] = start;
        end_[i] = end;
        sqrLast = sqrReach_[i];
        sqrReach_[i] = std::max(sqrB, sqrLast) * (1.0f + 1e-5f);
    }
    thickness_ = thickness * (1.0f + 1e-5f);
    return true;
}

bool FanIndex::TurnsOf(const Aabb& box, float& low, float& high) const {
    Vector3 corners[8];
    for (int k = 0; k < 8; ++k) {
        corners[k] = {k & 1 ? box.max.x : box.min.x, k & 2 ? box.max.y : box.min.y,
                      k & 4 ? box.max.z : box.min.z};
    }
    float turns[8];
#if defined(__SSE2__)
    // Four corners at a time, each the same number TurnOf gives.
    const Axes4 axes(apex_, u_, w_, normal_);
    _mm_storeu_ps(&turns[0], axes.Place(corners[0], corners[1], corners[2], corners[3]).turn);
    _mm_storeu_ps(&turns[4], axes.Place(corners[4], corners[5], corners[6], corners[7]).turn);
#else
    for (int k = 0; k < 8; ++k) {
        turns[k] = TurnOf(corners[k]);
    }
#endif
    float first = 0.0f;
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const float turn = turns[k];
        if (std::isnan(turn)) {
            return false;
        }
        if (k == 0) {
            first = turn;
            continue;
        }
        // Seen from the first corner, within half a turn either way.
        float offset = turn - first;
        if (offset > 2.0f) {
            offset -= 4.0f;
        } else if (offset < -2.0f) {
            offset += 4.0f;
        }
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    // Corners spread over half a turn or more surround the apex.
    if (highest - lowest >= 2.0f - 2.0f * kSlack) {
        return false;
    }
    low = first + lowest - kSlack;
    high = first + highest + kSlack;
    return true;
}

}  // namespace engine
