#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/physics/aabb.h"
#include "engine/platform/assert.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// A ray prepared for slab tests: the reciprocal direction is computed once per
// ray instead of once per box. Zero direction components become tiny ones so
// no slab test ever sees 0 * infinity.
struct BvhRay {
    Vector3 origin;
    Vector3 invDirection;

    // For reciprocals a caller worked out itself, as Reciprocal does.
    BvhRay() = default;
    BvhRay(Vector3 rayOrigin, Vector3 direction) : BvhRay(rayOrigin, direction, 1.0f) {}
    // For a direction `scale` times the unit one: the reciprocals of the
    // unit direction come out of independent divisions, with no wait for
    // the direction to be normalised first.
    BvhRay(Vector3 rayOrigin, Vector3 direction, float scale)
        : origin(rayOrigin),
          invDirection(Reciprocal(direction.x, scale), Reciprocal(direction.y, scale),
                       Reciprocal(direction.z, scale)) {}

    static float Reciprocal(float value, float scale) {
        constexpr float kTiny = 1e-30f;
        return scale / std::copysign(std::max(std::fabs(value), kTiny), value);
    }
};

// Bounding-volume hierarchy over item boxes, four children to a node, kept
// in one array. Each node holds its children's boxes side by side, so one
// node visit tests all four with a handful of vector instructions and the
// walk reads one cache-friendly block per level. Built with the binned
// surface area heuristic, then folded from two children to four. When items
// move, Refit mends only the boxes from the item up to the root.
class Bvh {
public:
    static constexpr int kWidth = 4;

    struct alignas(64) Node {
        // Planes of the children's boxes: min x, y, z, then max x, y, z,
        // each for the four children.
        float planes[6][kWidth];
        // A child node's index, or ~item for an item; `childCount` are used.
        std::int32_t child[kWidth];
        std::int32_t childCount;
        std::int32_t parent;
        std::int32_t laneInParent;
    };

    void Build(std::span<const Aabb> givenBounds, int maxLeafSize);
    void Clear();
    // Gives item `item` a new box and mends the boxes above it.
    void Refit(int item, const Aabb& bounds);
    // Refits make the tree looser; past a point a rebuild pays for itself.
    bool IsDegraded() const { return area_ > 2.0f * areaAtBuild_ + 1e-6f; }

    int ItemCount() const { return static_cast<int>(itemNode_.size()); }
    int NodeCount() const { return static_cast<int>(nodes_.size()); }

    // Visits every item whose box meets `box`; `visit(item)` returns false to stop.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit) const;

    // Near-to-far walk of the items whose boxes the ray meets within
    // [0, tMax]. `visit(item, tMax)` tests one item and lowers tMax on a
    // closer hit; whatever begins beyond the current tMax is skipped.
    template <typename Visit>
    void Raycast(const BvhRay& ray, float& tMax, Visit&& visit) const;

    // Which of four rays from `origin`, given lane by lane by their
    // reciprocals and limits, Raycast would take into `box` were it a
    // child's box: the walk's products and picks of min and max, lane by
    // lane, so that a caller that tests boxes on its own agrees with the
    // walk to the last bit on which items each ray reaches.
    static int RaysMeetBox(const Aabb& box, Vector3 origin, const float* invX, const float* invY,
                           const float* invZ, const float* tMax);

    // Rays from one shared origin walking the tree together, for rays that
    // run close to one another, such as a fan: each node is tested once for
    // the whole packet, against the interval their directions span, and
    // every item the packet reaches is tested for each of its rays. Each ray
    // meets every item a walk of its own would. Rays whose directions point
    // to different sides of an axis make the interval useless; they walk
    // in smaller packets. `visit(item, first, count)` tests one item for the
    // rays first .. first + count - 1 and lowers the tMax of each ray it
    // finds a closer hit for.
    // Wider packets walk the tree fewer times; the box tests of a packet
    // run four rays at a time, so it stays a multiple of four.
    static constexpr int kPacketSize = 28;
    template <typename Visit>
    void RaycastPacket(std::span<const BvhRay> rays, std::span<float> tMax, Visit&& visit) const {
        ENGINE_ASSERT(rays.size() <= kPacketSize && tMax.size() >= rays.size(),
                      "a packet holds up to kPacketSize rays, each with its tMax");
        RaycastGroup(rays, tMax, 0, static_cast<int>(rays.size()), visit);
    }

private:
    template <typename Visit>
    void RaycastGroup(std::span<const BvhRay> rays, std::span<float> tMax, int first, int count,
                      Visit& visit) const;

    // Three pending entries per level at most.
    static constexpr int kMaxDepth = 64;
    static constexpr int kStackSize = 3 * kMaxDepth + 1;

    struct Binary;
    // A lane while folding: a binary node, an item, or two small binary
    // subtrees whose items will share one node.
    struct FoldLane {
        int binaryNode;
        int item;     // an item's lane when >= 0
        int partner;  // the second subtree when >= 0
    };
    static void CollectItems(const std::vector<Binary>& binary, int binaryNode,
                             std::vector<FoldLane>& lanes);
    int Fold(const std::vector<Binary>& binary, std::span<const Aabb> itemBounds,
             std::vector<FoldLane> lanes, int parent, int lane);
    void SetLane(int node, int lane, const Aabb& bounds);
    Aabb NodeBounds(int node) const;

    struct LaneRay;
    // Entry distances of the ray into a node's children, and which children
    // it meets within tMax.
    static int EnterChildren(const Node& node, const LaneRay& ray, float tMax, float (&tEnter)[4]);
    // The same for every direction whose reciprocal lies between `low` and
    // `high` (each axis of one sign): a child is met when any of them could
    // meet it.
    static int EnterChildrenSpread(const Node& node, Vector3 origin, Vector3 low, Vector3 high,
                                   float tMax, float (&tEnter)[4]);
    static int OverlapChildren(const Node& node, const Aabb& box);
    // Writes the lanes set in `hits` into `order`, nearest entry first, and
    // returns how many there are.
    static int OrderNearToFar(int hits, const float (&tEnter)[4], int (&order)[4]);

    std::vector<Node> nodes_;
    std::vector<std::int32_t> itemNode_;
    std::vector<std::int8_t> itemLane_;
    float area_ = 0.0f;
    float areaAtBuild_ = 0.0f;
};

// The ray spread over the lanes, with the planes it meets first picked per
// axis by the sign of its direction, so a node test needs no min and max
// per axis.
struct Bvh::LaneRay {
    int near[3];
    int far[3];
#if defined(__SSE2__)
    __m128 ox, oy, oz, ix, iy, iz;
#else
    BvhRay ray;
#endif

    explicit LaneRay(const BvhRay& r)
        : near{r.invDirection.x >= 0.0f ? 0 : 3, r.invDirection.y >= 0.0f ? 1 : 4,
               r.invDirection.z >= 0.0f ? 2 : 5},
          far{3 - near[0], 5 - near[1], 7 - near[2]}
#if defined(__SSE2__)
          ,
          ox(_mm_set1_ps(r.origin.x)),
          oy(_mm_set1_ps(r.origin.y)),
          oz(_mm_set1_ps(r.origin.z)),
          ix(_mm_set1_ps(r.invDirection.x)),
          iy(_mm_set1_ps(r.invDirection.y)),
          iz(_mm_set1_ps(r.invDirection.z))
#else
          ,
          ray(r)
#endif
    {
    }
};

inline int Bvh::OrderNearToFar(int hits, const float (&tEnter)[4], int (&order)[4]) {
    int count = 0;
    for (; hits != 0; hits &= hits - 1) {
        const int lane = __builtin_ctz(hits);
        int at = count++;
        while (at > 0 && tEnter[order[at - 1]] > tEnter[lane]) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = lane;
    }
    return count;
}

inline int Bvh::EnterChildren(const Node& node, const LaneRay& ray, float tMax,
                              float (&tEnter)[4]) {
#if defined(__SSE2__)
    const __m128 nearX =
        _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.planes[ray.near[0]]), ray.ox), ray.ix);
    const __m128 nearY =
        _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.planes[ray.near[1]]), ray.oy), ray.iy);
    const __m128 nearZ =
        _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.planes[ray.near[2]]), ray.oz), ray.iz);
    const __m128 farX =
        _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.planes[ray.far[0]]), ray.ox), ray.ix);
    const __m128 farY =
        _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.planes[ray.far[1]]), ray.oy), ray.iy);
    const __m128 farZ =
        _mm_mul_ps(_mm_sub_ps(_mm_load_ps(node.planes[ray.far[2]]), ray.oz), ray.iz);
    const __m128 enter = _mm_max_ps(_mm_max_ps(nearX, nearY), _mm_max_ps(nearZ, _mm_setzero_ps()));
    const __m128 exit = _mm_min_ps(_mm_min_ps(farX, farY), _mm_min_ps(farZ, _mm_set1_ps(tMax)));
    _mm_storeu_ps(tEnter, enter);
    return _mm_movemask_ps(_mm_cmple_ps(enter, exit)) & ((1 << node.childCount) - 1);
#else
    const BvhRay& r = ray.ray;
    int hits = 0;
    for (int i = 0; i < node.childCount; ++i) {
        const float nearX = (node.planes[ray.near[0]][i] - r.origin.x) * r.invDirection.x;
        const float nearY = (node.planes[ray.near[1]][i] - r.origin.y) * r.invDirection.y;
        const float nearZ = (node.planes[ray.near[2]][i] - r.origin.z) * r.invDirection.z;
        const float farX = (node.planes[ray.far[0]][i] - r.origin.x) * r.invDirection.x;
        const float farY = (node.planes[ray.far[1]][i] - r.origin.y) * r.invDirection.y;
        const float farZ = (node.planes[ray.far[2]][i] - r.origin.z) * r.invDirection.z;
        const float enter = std::max(std::max(nearX, nearY), std::max(nearZ, 0.0f));
        const float exit = std::min(std::min(farX, farY), std::min(farZ, tMax));
        tEnter[i] = enter;
        hits |= enter <= exit ? 1 << i : 0;
    }
    return hits;
#endif
}

inline int Bvh::RaysMeetBox(const Aabb& box, Vector3 origin, const float* invX, const float* invY,
                            const float* invZ, const float* tMax) {
#if defined(__SSE2__)
    // Each lane picks its near and far plane by the sign of its reciprocal,
    // as LaneRay does for a ray of its own.
    const auto slab = [](float low, float high, float from, __m128 inverse, __m128& near,
                         __m128& far) {
        const __m128 toLow = _mm_mul_ps(_mm_set1_ps(low - from), inverse);
        const __m128 toHigh = _mm_mul_ps(_mm_set1_ps(high - from), inverse);
        const __m128 positive = _mm_cmpge_ps(inverse, _mm_setzero_ps());
        near = _mm_or_ps(_mm_and_ps(positive, toLow), _mm_andnot_ps(positive, toHigh));
        far = _mm_or_ps(_mm_and_ps(positive, toHigh), _mm_andnot_ps(positive, toLow));
    };
    __m128 nearX, farX, nearY, farY, nearZ, farZ;
    slab(box.min.x, box.max.x, origin.x, _mm_loadu_ps(invX), nearX, farX);
    slab(box.min.y, box.max.y, origin.y, _mm_loadu_ps(invY), nearY, farY);
    slab(box.min.z, box.max.z, origin.z, _mm_loadu_ps(invZ), nearZ, farZ);
    const __m128 enter = _mm_max_ps(_mm_max_ps(nearX, nearY), _mm_max_ps(nearZ, _mm_setzero_ps()));
    const __m128 exit = _mm_min_ps(_mm_min_ps(farX, farY), _mm_min_ps(farZ, _mm_loadu_ps(tMax)));
    return _mm_movemask_ps(_mm_cmple_ps(enter, exit));
#else
    int met = 0;
    for (int lane = 0; lane < 4; ++lane) {
        const float inverse[3] = {invX[lane], invY[lane], invZ[lane]};
        float near[3];
        float far[3];
        for (int k = 0; k < 3; ++k) {
            const float toLow = (box.min[k] - origin[k]) * inverse[k];
            const float toHigh = (box.max[k] - origin[k]) * inverse[k];
            near[k] = inverse[k] >= 0.0f ? toLow : toHigh;
            far[k] = inverse[k] >= 0.0f ? toHigh : toLow;
        }
        const float enter = std::max(std::max(near[0], near[1]), std::max(near[2], 0.0f));
        const float exit = std::min(std::min(far[0], far[1]), std::min(far[2], tMax[lane]));
        met |= enter <= exit ? 1 << lane : 0;
    }
    return met;
#endif
}

inline int Bvh::EnterChildrenSpread(const Node& node, Vector3 origin, Vector3 low, Vector3 high,
                                    float tMax, float (&tEnter)[4]) {
#if defined(__SSE2__)
    // For one axis: the slab of each direction lies between the least and
    // the greatest of the four products of plane offsets and reciprocals.
    const auto slab = [](const float* minPlane, const float* maxPlane, float o, float lo, float hi,
                         __m128& near, __m128& far) {
        const __m128 from = _mm_set1_ps(o);
        const __m128 a = _mm_sub_ps(_mm_load_ps(minPlane), from);
        const __m128 b = _mm_sub_ps(_mm_load_ps(maxPlane), from);
        const __m128 l = _mm_set1_ps(lo);
        const __m128 h = _mm_set1_ps(hi);
        const __m128 al = _mm_mul_ps(a, l);
        const __m128 ah = _mm_mul_ps(a, h);
        const __m128 bl = _mm_mul_ps(b, l);
        const __m128 bh = _mm_mul_ps(b, h);
        near = _mm_min_ps(_mm_min_ps(al, ah), _mm_min_ps(bl, bh));
        far = _mm_max_ps(_mm_max_ps(al, ah), _mm_max_ps(bl, bh));
    };
    __m128 nearX, farX, nearY, farY, nearZ, farZ;
    slab(node.planes[0], node.planes[3], origin.x, low.x, high.x, nearX, farX);
    slab(node.planes[1], node.planes[4], origin.y, low.y, high.y, nearY, farY);
    slab(node.planes[2], node.planes[5], origin.z, low.z, high.z, nearZ, farZ);
    const __m128 enter = _mm_max_ps(_mm_max_ps(nearX, nearY), _mm_max_ps(nearZ, _mm_setzero_ps()));
    const __m128 exit = _mm_min_ps(_mm_min_ps(farX, farY), _mm_min_ps(farZ, _mm_set1_ps(tMax)));
    _mm_storeu_ps(tEnter, enter);
    return _mm_movemask_ps(_mm_cmple_ps(enter, exit)) & ((1 << node.childCount) - 1);
#else
    int hits = 0;
    for (int i = 0; i < node.childCount; ++i) {
        float enter = 0.0f;
        float exit = tMax;
        for (int k = 0; k < 3; ++k) {
            const float a = node.planes[k][i] - origin[k];
            const float b = node.planes[k + 3][i] - origin[k];
            const float products[4] = {a * low[k], a * high[k], b * low[k], b * high[k]};
            enter = std::max(enter, *std::min_element(products, products + 4));
            exit = std::min(exit, *std::max_element(products, products + 4));
        }
        tEnter[i] = enter;
        hits |= enter <= exit ? 1 << i : 0;
    }
    return hits;
#endif
}

inline int Bvh::OverlapChildren(const Node& node, const Aabb& box) {
    int hits = 0;
    for (int i = 0; i < node.childCount; ++i) {
        const bool overlaps = node.planes[0][i] <= box.max.x && node.planes[3][i] >= box.min.x &&
                              node.planes[1][i] <= box.max.y && node.planes[4][i] >= box.min.y &&
                              node.planes[2][i] <= box.max.z && node.planes[5][i] >= box.min.z;
        hits |= overlaps ? 1 << i : 0;
    }
    return hits;
}

template <typename Visit>
void Bvh::Query(const Aabb& box, Visit&& visit) const {
    if (nodes_.empty()) {
        return;
    }
    std::int32_t stack[kStackSize];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        for (int hits = OverlapChildren(node, box); hits != 0; hits &= hits - 1) {
            const std::int32_t child = node.child[__builtin_ctz(hits)];
            if (child >= 0) {
                stack[top++] = child;
            } else if (!visit(~child)) {
                return;
            }
        }
    }
}

template <typename Visit>
void Bvh::Raycast(const BvhRay& ray, float& tMax, Visit&& visit) const {
    if (nodes_.empty()) {
        return;
    }
    struct Pending {
        std::int32_t code;
        float tEnter;
    };
    Pending stack[kStackSize];
    int top = 0;
    std::int32_t code = 0;
    const LaneRay lanes(ray);
    while (true) {
        if (code >= 0) {
            const Node& node = nodes_[code];
            float tEnter[4];
            int hits = EnterChildren(node, lanes, tMax, tEnter);
            if (hits != 0) {
                const int first = __builtin_ctz(hits);
                hits &= hits - 1;
                if (hits == 0) {
                    code = node.child[first];
                    continue;
                }
                const int second = __builtin_ctz(hits);
                hits &= hits - 1;
                if (hits == 0) {
                    const bool firstNear = tEnter[first] <= tEnter[second];
                    const int near = firstNear ? first : second;
                    const int far = firstNear ? second : first;
                    stack[top++] = {node.child[far], tEnter[far]};
                    code = node.child[near];
                    continue;
                }
                // Three or four: order them near to far; the nearest is taken
                // now, the others wait on the stack, farthest deepest.
                int order[4];
                const int count =
                    OrderNearToFar(hits | (1 << first) | (1 << second), tEnter, order);
                for (int k = count - 1; k > 0; --k) {
                    stack[top++] = {node.child[order[k]], tEnter[order[k]]};
                }
                code = node.child[order[0]];
                continue;
            }
        } else {
            visit(~code, tMax);
        }
        do {
            if (top == 0) {
                return;
            }
            --top;
        } while (stack[top].tEnter > tMax);
        code = stack[top].code;
    }
}

template <typename Visit>
void Bvh::RaycastGroup(std::span<const BvhRay> rays, std::span<float> tMax, int first, int count,
                       Visit& visit) const {
    if (nodes_.empty() || count == 0) {
        return;
    }
    Vector3 low = rays[first].invDirection;
    Vector3 high = low;
    for (int ray = first; ray < first + count; ++ray) {
        ENGINE_ASSERT(rays[ray].origin == rays[0].origin, "a packet's rays share their origin");
        low = Vector3::Min(low, rays[ray].invDirection);
        high = Vector3::Max(high, rays[ray].invDirection);
    }
    // A lone ray always has one sign per axis, so the halving ends.
    if (low.x * high.x <= 0.0f || low.y * high.y <= 0.0f || low.z * high.z <= 0.0f) {
        RaycastGroup(rays, tMax, first, count / 2, visit);
        RaycastGroup(rays, tMax, first + count / 2, count - count / 2, visit);
        return;
    }
    const auto farthest = [&] {
        float limit = tMax[first];
        for (int ray = first + 1; ray < first + count; ++ray) {
            limit = std::max(limit, tMax[ray]);
        }
        return limit;
    };
    struct Pending {
        std::int32_t code;
        float tEnter;
    };
    Pending stack[kStackSize];
    int top = 0;
    std::int32_t code = 0;
    const Vector3 origin = rays[first].origin;
    // Only a visit lowers a ray's tMax, so the packet's limit is taken anew
    // after each visit instead of at every node.
    float limit = farthest();
    while (true) {
        if (code >= 0) {
            const Node& node = nodes_[code];
            float tEnter[4];
            int hits = EnterChildrenSpread(node, origin, low, high, limit, tEnter);
            if (hits != 0) {
                int order[4];
                const int met = OrderNearToFar(hits, tEnter, order);
                for (int k = met - 1; k > 0; --k) {
                    stack[top++] = {node.child[order[k]], tEnter[order[k]]};
                }
                code = node.child[order[0]];
                continue;
            }
        } else {
            visit(~code, first, count);
            limit = farthest();
        }
        do {
            if (top == 0) {
                return;
            }
            --top;
        } while (stack[top].tEnter > limit);
        code = stack[top].code;
    }
}

}  // namespace engine
