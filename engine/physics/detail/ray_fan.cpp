#include "engine/physics/detail/ray_fan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/physics/detail/ray_lanes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Each pseudo-angle is a division and a subtraction or two away from the
// exact one, well within this.
constexpr float kAngleSlack = 1e-5f;
// An arc this close to half a turn may have been folded the wrong way round
// by rounding; such a box hugs the origin and takes every ray.
constexpr float kHugSlack = 1e-3f;
constexpr float kHalfTurn = 0.5f * RayFan::kTurn;

// LevelAngle of four directions at once, lane for lane the same numbers.
// The lanes are gathered in registers: four floats stored one by one and
// loaded as one would stall on the store forwarding.
void PseudoAngles(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float* angles) {
#if defined(__SSE2__)
    const __m128 x = _mm_setr_ps(a.x, b.x, c.x, d.x);
    const __m128 z = _mm_setr_ps(a.z, b.z, c.z, d.z);
    _mm_storeu_ps(angles, PseudoAngle4(z, x));
#else
    const Vector3 lanes[4] = {a, b, c, d};
    for (int lane = 0; lane < 4; ++lane) {
        angles[lane] = LevelAngle(lanes[lane]);
    }
#endif
}

// The first of the sorted `angles` [first, end) for which `before` fails,
// or `end`. Without branches, as which half an arc ends in is anyone's
// guess.
template <typename Before>
int FirstNotBefore(const std::vector<float>& angles, int first, int end, Before before) {
    if (first == end) {
        return end;
    }
    const float* base = angles.data() + first;
    int length = end - first;
    while (length > 1) {
        const int half = length / 2;
        base = before(base[half - 1]) ? base + half : base;
        length -= half;
    }
    return static_cast<int>(base - angles.data()) + (before(*base) ? 1 : 0);
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool RayFan::Assign(Vector3 rayOrigin, std::span<const Vector3> directions, float maxDistance) {
    origin_ = rayOrigin;
    const int count = static_cast<int>(directions.size());
    if (count == 0 || !IsFinite(rayOrigin)) {
        return false;
    }
    const int lanes = (count + 3) & ~3;
    angle_.resize(lanes);
    for (int first = 0; first < count; first += 4) {
        const auto at = [&](int i) { return i < count ? directions[i] : Vector3::Zero(); };
        PseudoAngles(at(first), at(first + 1), at(first + 2), at(first + 3), &angle_[first]);
    }
    angle_.resize(count);
    start_ = angle_[0];
    float previous = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (directions[i].y != 0.0f) {
            return false;
        }
        float turned = angle_[i] - start_;
        if (turned < 0.0f) {
            turned += kTurn;
        }
        // Back at the first direction after going round: a full turn.
        if (turned == 0.0f && previous > 0.0f) {
            turned = kTurn;
        }
        // Also refuses the NaN of a zero or non-finite direction.
        if (!(turned >= previous)) {
            return false;
        }
        angle_[i] = turned;
        previous = turned;
    }
    // Where the rays stand at even steps of angle, so that a search can
    // start where the rays between two steps would have it were they
    // evenly spread there. A fan too narrow to step through starts every
    // search at its first ray.
    knotScale_ = static_cast<float>(kKnots) / previous;
    if (!(knotScale_ < std::numeric_limits<float>::infinity())) {
        knotScale_ = 0.0f;
    }
    knotRay_[0] = 0;
    for (int knot = 1; knot < kKnots; ++knot) {
        knotRay_[knot] = count;
        if (knotScale_ > 0.0f) {
            const float at = static_cast<float>(knot) / knotScale_;
            knotRay_[knot] =
                engine::FirstNotBefore(angle_, 0, count, [at](float a) { return a < at; });
        }
    }
    knotRay_[kKnots] = count;
    for (std::vector<float>* lane : {&sqrLength_, &unitScale_, &inverse_[0], &inverse_[1],
                                     &inverse_[2], &unit_[0], &unit_[1], &unit_[2]}) {
        lane->resize(lanes);
    }
    PrepareRayLanes(directions, {sqrLength_.data(),
                                 unitScale_.data(),
                                 {inverse_[0].data(), inverse_[1].data(), inverse_[2].data()},
                                 {unit_[0].data(), unit_[1].data(), unit_[2].data()}});
    for (int i = 0; i < count; ++i) {
        if (!(sqrLength_[i] > 0.0f && sqrLength_[i] < std::numeric_limits<float>::infinity())) {
            return false;
        }
    }
    // The padding rays reach nowhere.
    best_.assign(lanes, -1.0f);
    std::fill_n(best_.begin(), count, maxDistance);
    bestId_.assign(lanes, -1);
    for (std::vector<float>& part : bestNormal_) {
        part.resize(lanes);
    }
    openGroup_.resize(lanes / 4 + 1);
    std::iota(openGroup_.begin(), openGroup_.end(), 0);
    return true;
}

template <typename Before>
int RayFan::FirstNotBefore(float value, Before before) const {
    // Gallop from where the knots put it, then halve.
    const int count = Count();
    const float steps = std::clamp(value * knotScale_, 0.0f, static_cast<float>(kKnots));
    const int knot = std::min(static_cast<int>(steps), kKnots - 1);
    const float between = static_cast<float>(knotRay_[knot + 1] - knotRay_[knot]);
    const int guess =
        std::clamp(knotRay_[knot] + static_cast<int>((steps - static_cast<float>(knot)) * between),
                   0, count - 1);
    int low = guess;
    int high = guess;
    if (before(angle_[guess])) {
        low = guess + 1;
        for (int step = 1;; step *= 2) {
            const int probe = guess + step;
            if (probe >= count) {
                high = count;
                break;
            }
            if (!before(angle_[probe])) {
                high = probe;
                break;
            }
            low = probe + 1;
        }
    } else {
        for (int step = 1;; step *= 2) {
            const int probe = guess - step;
            if (probe < 0) {
                low = 0;
                break;
            }
            if (before(angle_[probe])) {
                low = probe + 1;
                break;
            }
            high = probe;
        }
    }
    return engine::FirstNotBefore(angle_, low, high, before);
}

int RayFan::TakeNearer(int group, int hits, const RayQuadHits& found, std::int64_t id) {
    const int first = 4 * group;
#if defined(__SSE2__)
    const __m128 distance = _mm_load_ps(found.distance);
    const __m128 best = _mm_loadu_ps(best_.data() + first);
    const __m128i lane = _mm_setr_epi32(1, 2, 4, 8);
    const __m128 hit =
        _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(hits), lane), lane));
    const __m128 take = _mm_and_ps(hit, _mm_cmplt_ps(distance, best));
    const auto pick = [&](__m128 chosen, float* at) {
        const __m128 kept = _mm_loadu_ps(at);
        _mm_storeu_ps(at, _mm_or_ps(_mm_and_ps(take, chosen), _mm_andnot_ps(take, kept)));
    };
    pick(distance, best_.data() + first);
    for (int k = 0; k < 3; ++k) {
        pick(_mm_load_ps(found.normal[k]), bestNormal_[k].data() + first);
    }
    // The ids are twice as wide: each lane's mask goes to both halves.
    const __m128i mask = _mm_castps_si128(take);
    const __m128i ids = _mm_set1_epi64x(id);
    for (int half = 0; half < 2; ++half) {
        const __m128i wide =
            half == 0 ? _mm_unpacklo_epi32(mask, mask) : _mm_unpackhi_epi32(mask, mask);
        auto* at = reinterpret_cast<__m128i*>(bestId_.data() + first + 2 * half);
        const __m128i kept = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(wide, ids), _mm_andnot_si128(wide, kept)));
    }
    return hits & ~_mm_movemask_ps(take);
#else
    int undecided = 0;
    for (int left = hits; left != 0; left &= left - 1) {
        const int lane = __builtin_ctz(left);
        if (found.distance[lane] < best_[first + lane]) {
            Take(group, lane, found, id);
        } else {
            undecided |= 1 << lane;
        }
    }
    return undecided;
#endif
}

void RayFan::Take(int group, int lane, const RayQuadHits& found, std::int64_t id) {
    const int i = 4 * group + lane;
    best_[i] = found.distance[lane];
    bestId_[i] = id;
    for (int k = 0; k < 3; ++k) {
        bestNormal_[k][i] = found.normal[k][lane];
    }
}

int RayFan::RaysFacing(const Aabb& box, Run (&runs)[3]) const {
    const float x0 = box.min.x - origin_.x;
    const float x1 = box.max.x - origin_.x;
    const float z0 = box.min.z - origin_.z;
    const float z1 = box.max.z - origin_.z;
    const auto everyRay = [&] {
        runs[0] = {0, Count()};
        return 1;
    };
    if (x0 <= 0.0f && x1 >= 0.0f && z0 <= 0.0f && z1 >= 0.0f) {
        return everyRay();
    }
    // Off the footprint, no corner lies at the origin, and the footprint
    // is seen under less than half a turn: each corner lies less than half
    // a turn either way from the first one.
    float corners[4];
    PseudoAngles({x0, 0.0f, z0}, {x1, 0.0f, z0}, {x0, 0.0f, z1}, {x1, 0.0f, z1}, corners);
    float low = 0.0f;
    float high = 0.0f;
    for (int k = 1; k < 4; ++k) {
        float offset = corners[k] - corners[0];
        offset -= offset >= kHalfTurn ? kTurn : 0.0f;
        offset += offset < -kHalfTurn ? kTurn : 0.0f;
        low = std::min(low, offset);
        high = std::max(high, offset);
    }
    if (high - low > kHalfTurn - kHugSlack) {
        return everyRay();
    }
    low += corners[0] - start_ - kAngleSlack;
    high += corners[0] - start_ + kAngleSlack;
    while (low < 0.0f) {
        low += kTurn;
        high += kTurn;
    }
    while (low >= kTurn) {
        low -= kTurn;
        high -= kTurn;
    }
    // The rays' angles run from 0 to at most a turn; an arc reaching past a
    // turn goes on from 0, and one starting at 0 also takes rays at a turn.
    const float last = angle_.back();
    int count = 0;
    const auto take = [&](float from, float to) {
        const int first = FirstNotBefore(from, [from](float a) { return a < from; });
        const int end = FirstNotBefore(to, [to](float a) { return a <= to; });
        if (first < end) {
            runs[count++] = {first, end};
        }
    };
    if (low <= last) {
        take(low, high);
    }
    if (high >= kTurn) {
        take(low - kTurn, high - kTurn);
    }
    if (low == 0.0f && last == kTurn) {
        take(kTurn, kTurn);
    }
    return count;
}

int RayFan::WriteHits(std::span<RayHit> hits) const {
    // Read through pointers of the loop's own: a hit's stores could
    // otherwise change the lists' own pointers, as far as the compiler
    // knows, and each would be read again for every ray.
    const std::int64_t* bestId = bestId_.data();
    const float* best = best_.data();
    const float* unit[3] = {unit_[0].data(), unit_[1].data(), unit_[2].data()};
    const float* normal[3] = {bestNormal_[0].data(), bestNormal_[1].data(), bestNormal_[2].data()};
    const Vector3 origin = origin_;
    const int count = Count();
    int found = 0;
    for (int i = 0; i < count; ++i) {
        RayHit& hit = hits[i];
        // Field by field: a whole RayHit{} written through the stack
        // stalls on reading it back.
        if (bestId[i] < 0) {
            hit.proxy = -1;
            hit.point = Vector3::Zero();
            hit.normal = Vector3::Zero();
            hit.distance = 0.0f;
            continue;
        }
        hit.proxy = bestId[i];
        hit.distance = best[i];
        hit.point = origin + Vector3{unit[0][i], unit[1][i], unit[2][i]} * best[i];
        hit.normal = {normal[0][i], normal[1][i], normal[2][i]};
        ++found;
    }
    return found;
}

}  // namespace engine
