#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/aabb.h"
#include "engine/physics/detail/bvh.h"
#include "engine/physics/detail/pseudo_angle.h"
#include "engine/physics/detail/ray_lanes.h"
#include "engine/physics/ray_hit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Where a level direction (x, 0, z) points: the pseudo-angle of its yaw,
// from +z towards +x, so 0 at +z, 1 at +x, 2 at -z and 3 at -x.
inline float LevelAngle(Vector3 direction) {
    return PseudoAngle(direction.z, direction.x);
}

// Level rays from one origin whose pseudo-angles never fall, so that the
// rays a box may meet are the few runs of rays within the arc under which
// the box is seen; a sweep can then test each shape against those rays only
// instead of walking the tree once per ray. The rays keep the order and the
// arithmetic of the single cast (slab reciprocals, unit direction), and each
// carries the best hit found so far. Lane arrays are padded to groups of
// four with rays that reach nowhere.
class RayFan {
public:
    static constexpr float kTurn = 4.0f;

    // Rays [first, end).
    struct Run {
        int first;
        int end;
    };

    // Takes the directions when the origin is finite, every direction is
    // usable (as the single cast judges it) and level, and their
    // pseudo-angles measured from the first never fall and span at most one
    // turn; a last direction back at the first closes a full turn.
    // Otherwise returns false and holds nothing usable. The best hits start
    // at `maxDistance`, with none found.
    bool Assign(Vector3 rayOrigin, std::span<const Vector3> directions, float maxDistance);

    int Count() const { return static_cast<int>(angle_.size()); }

    // The runs of rays that may meet the footprint in x and z of `box`, seen
    // from the origin: every ray when the origin lies on the footprint or so
    // close to it that the arc nears half a turn. The arc is widened to
    // cover the rounding of the pseudo-angles; `box` must already be padded
    // for any other rounding. Writes up to three runs and returns how many.
    int RaysFacing(const Aabb& box, Run (&runs)[3]) const;

    // Bits of the rays among the four from 4 * group on that have found
    // nothing nearer than `distance` yet.
    int RaysReaching(int group, float distance) const;

    // The first group of four rays from `group` on that is still open, or
    // the number of groups. A sweep that takes shapes in order of distance
    // closes a group once each of its rays has a hit nearer than the next
    // shape: the group is then done for good.
    int NextOpenGroup(int group);
    void CloseGroup(int group) { openGroup_[group] = group + 1; }

    // Bits of the rays among the four from 4 * group on that the tree's
    // walk would take into `box` within their best distance
    // (Bvh::RaysMeetBox).
    int RaysMeeting(const Aabb& box, int group) const {
        const int first = 4 * group;
        return Bvh::RaysMeetBox(box, origin_, inverse_[0].data() + first,
                                inverse_[1].data() + first, inverse_[2].data() + first,
                                best_.data() + first);
    }

    // The four rays from 4 * group on as the single cast prepares them,
    // each limited to its best distance.
    RayQuad Quad(int group) const {
        const int first = 4 * group;
        return {
            origin_,
            {inverse_[0].data() + first, inverse_[1].data() + first, inverse_[2].data() + first},
            {unit_[0].data() + first, unit_[1].data() + first, unit_[2].data() + first},
            best_.data() + first};
    }

    // The nearest hit found so far: its distance, which limits the ray's
    // tests, and its shape (-1 for none yet).
    float Best(int i) const { return best_[i]; }
    std::int64_t BestId(int i) const { return bestId_[i]; }

    // Each ray's nearest hit into `hits`, one per ray; a miss leaves its
    // proxy at -1 and the rest zero. Returns the number of hits.
    int WriteHits(std::span<RayHit> hits) const;

    // Takes the hits of shape `id` in the lanes `hits` of the group that
    // are nearer than the best so far. Returns the lanes whose hits are
    // exactly as near, which only the shapes' keys can decide.
    int TakeNearer(int group, int hits, const RayQuadHits& found, std::int64_t id);
    // Takes the hit in one lane of the group.
    void Take(int group, int lane, const RayQuadHits& found, std::int64_t id);

private:
    // The first ray for which `before` fails, `value` being the angle that
    // `before` compares with.
    template <typename Before>
    int FirstNotBefore(float value, Before before) const;

    static constexpr int kKnots = 16;

    Vector3 origin_;
    // The first direction's pseudo-angle, from which the others are measured.
    float start_ = 0.0f;
    // The first ray at or past each of kKnots even steps from 0 to the last
    // ray's angle, and Count() at the end; steps per unit of angle.
    int knotRay_[kKnots + 1] = {};
    float knotScale_ = 0.0f;
    // Per ray: its pseudo-angle from the first direction's, 0 to kTurn.
    std::vector<float> angle_;
    std::vector<float> sqrLength_;
    std::vector<float> unitScale_;
    std::vector<float> inverse_[3];
    std::vector<float> unit_[3];
    std::vector<float> best_;
    std::vector<std::int64_t> bestId_;
    std::vector<float> bestNormal_[3];
    // Per group and one past the last: the group itself while open, a later
    // one on the way to the next open group once closed.
    std::vector<int> openGroup_;
};

inline int RayFan::NextOpenGroup(int group) {
    // Halving the paths keeps the runs of closed groups quick to cross.
    while (openGroup_[group] != group) {
        openGroup_[group] = openGroup_[openGroup_[group]];
        group = openGroup_[group];
    }
    return group;
}

inline int RayFan::RaysReaching(int group, float distance) const {
    const float* best = best_.data() + 4 * group;
#if defined(__SSE2__)
    return _mm_movemask_ps(_mm_cmpge_ps(_mm_loadu_ps(best), _mm_set1_ps(distance)));
#else
    int reaching = 0;
    for (int lane = 0; lane < 4; ++lane) {
        reaching |= best[lane] >= distance ? 1 << lane : 0;
    }
    return reaching;
#endif
}

}  // namespace engine
