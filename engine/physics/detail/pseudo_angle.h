#pragma once

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Where the plane offset `along` * A + `across` * B points, for right-angled
// axes A and B, as a number that grows with the angle from A towards B but
// costs one division and no trigonometry: 0 along A, 1 along B, 2 opposite
// A, 3 opposite B, and under 4 all the way round. Opposite offsets lie 2
// apart. NaN at (0, 0).
inline float PseudoAngle(float along, float across) {
    // How far round its quarter the offset is, from 0 on A's line to 1 on
    // B's; the quarter says from where and which way to count it.
    const float share = std::fabs(across) / (std::fabs(along) + std::fabs(across));
    const bool alongAhead = along >= 0.0f;
    const bool acrossAhead = across >= 0.0f;
    const float base = alongAhead ? (acrossAhead ? 0.0f : 4.0f) : 2.0f;
    return base + (alongAhead == acrossAhead ? share : -share);
}

#if defined(__SSE2__)
// PseudoAngle of four offsets at once, lane for lane the same numbers.
inline __m128 PseudoAngle4(__m128 along, __m128 across) {
    const __m128 sign = _mm_set1_ps(-0.0f);
    const __m128 zero = _mm_setzero_ps();
    const __m128 absAcross = _mm_andnot_ps(sign, across);
    const __m128 share = _mm_div_ps(absAcross, _mm_add_ps(_mm_andnot_ps(sign, along), absAcross));
    const __m128 alongAhead = _mm_cmpge_ps(along, zero);
    const __m128 acrossAhead = _mm_cmpge_ps(across, zero);
    const __m128 base =
        _mm_or_ps(_mm_andnot_ps(alongAhead, _mm_set1_ps(2.0f)),
                  _mm_and_ps(alongAhead, _mm_andnot_ps(acrossAhead, _mm_set1_ps(4.0f))));
    const __m128 flip = _mm_and_ps(_mm_xor_ps(alongAhead, acrossAhead), sign);
    return _mm_add_ps(base, _mm_xor_ps(share, flip));
}
#endif

}  // namespace engine
