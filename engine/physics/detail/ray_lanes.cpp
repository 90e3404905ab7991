/*
 * Turns ray directions into separate arrays of squared length, inverse length, slab reciprocals
 * and unit components, four rays per step with SSE2 and one by one elsewhere.
 */
#include "engine/physics/detail/ray_lanes.h"

#include <cmath>

#include "engine/physics/detail/bvh.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

void PrepareRayLanes(std::span<const Vector3> directions, const RayLaneOutputs& out) {
    const std::size_t count = directions.size();
    // Five directions fill eight entries, so each output array must have room for the count
    // rounded up to a multiple of four, in the scalar branch too.
    const std::size_t rounded = (count + 3) & ~std::size_t{3};
#if defined(__SSE2__)
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 tiny = _mm_set1_ps(1e-30f);
    const __m128 sign = _mm_set1_ps(-0.0f);
    for (std::size_t first = 0; first < rounded; first += 4) {
        // Gathered in registers: four floats stored one by one and loaded
        // as one would stall on the store forwarding.
        const auto at = [&](std::size_t i) { return i < count ? directions[i] : Vector3::Zero(); };
        const Vector3 a = at(first);
        const Vector3 b = at(first + 1);
        const Vector3 c = at(first + 2);
        const Vector3 d = at(first + 3);
        const __m128 axis[3] = {_mm_setr_ps(a.x, b.x, c.x, d.x), _mm_setr_ps(a.y, b.y, c.y, d.y),
                                _mm_setr_ps(a.z, b.z, c.z, d.z)};
        const __m128 x = axis[0];
        const __m128 y = axis[1];
        const __m128 z = axis[2];
        // Vector3::SqrMagnitude's sum, in its order.
        const __m128 sqr =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z));
        const __m128 root = _mm_sqrt_ps(sqr);
        // The stores are unaligned, so the outputs need no 16-byte alignment.
        _mm_storeu_ps(out.sqrLength + first, sqr);
        // A zero direction, padding included, gives infinity here and NaN unit components;
        // RayFan::Assign refuses such a ray by its squared length.
        const __m128 unitScale = _mm_div_ps(one, root);
        _mm_storeu_ps(out.unitScale + first, unitScale);
        for (int k = 0; k < 3; ++k) {
            const __m128 v = axis[k];
            if (out.unit[k] != nullptr) {
                _mm_storeu_ps(out.unit[k] + first, _mm_mul_ps(v, unitScale));
            }
            // std::max(|v|, tiny) with its operands swapped, then the
            // sign of v put back.
            const __m128 magnitude = _mm_max_ps(tiny, _mm_andnot_ps(sign, v));
            // The maximum returns its second operand when either is NaN, so a NaN component stays
            // NaN.
            const __m128 signed_ = _mm_or_ps(magnitude, _mm_and_ps(sign, v));
            // For (3, 0, 4) the root is 5: x gives 5/3 and y gives 5e30, large but finite, where
            // dividing by zero would give infinity.
            _mm_storeu_ps(out.inverse[k] + first, _mm_div_ps(root, signed_));
        }
    }
#else
    for (std::size_t i = 0; i < rounded; ++i) {
        const Vector3 d = i < count ? directions[i] : Vector3::Zero();
        out.sqrLength[i] = d.SqrMagnitude();
        const float length = std::sqrt(out.sqrLength[i]);
        out.unitScale[i] = 1.0f / length;
        for (int k = 0; k < 3; ++k) {
            out.inverse[k][i] = BvhRay::Reciprocal(d[k], length);
            if (out.unit[k] != nullptr) {
                // Multiplying by the stored scale, not dividing by the length, matches the
                // rounding of the SSE2 branch.
                out.unit[k][i] = d[k] * out.unitScale[i];
            }
        }
    }
#endif
}

}  // namespace engine
