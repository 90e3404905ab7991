#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/aabb.h"

namespace engine {

// A ray prepared for slab tests: the reciprocal direction is computed once per
// ray instead of once per box. Zero direction components become tiny ones so
// no slab test ever sees 0 * infinity.
struct BvhRay {
    Vector3 origin;
    Vector3 invDirection;

    BvhRay(Vector3 rayOrigin, Vector3 direction)
        : origin(rayOrigin),
          invDirection(Reciprocal(direction.x), Reciprocal(direction.y), Reciprocal(direction.z)) {}

    static float Reciprocal(float value) {
        constexpr float kTiny = 1e-30f;
        return 1.0f / (std::fabs(value) < kTiny ? std::copysign(kTiny, value) : value);
    }
};

// Bounding-volume hierarchy over item boxes, flattened into one array with
// siblings side by side. Built with the binned surface area heuristic; when
// items move, Refit updates only the path from the item's leaf to the root.
class Bvh {
public:
    struct Node {
        Vector3 min;
        std::int32_t leftOrFirst;  // internal: left child (right is next); leaf: first item slot
        Vector3 max;
        std::int32_t count;  // items in a leaf, 0 for an internal node
    };

    // Deep enough for any tree Build makes: past kMedianDepth it splits at the
    // median, which adds at most 31 more levels.
    static constexpr int kMaxDepth = 64;

    void Build(std::span<const Aabb> itemBounds, int maxLeafSize);
    void Clear();
    // Gives item `item` a new box and mends the boxes above it.
    void Refit(int item, const Aabb& bounds);
    // Refits make the tree looser; past a point a rebuild pays for itself.
    bool IsDegraded() const { return area_ > 2.0f * areaAtBuild_ + 1e-6f; }

    bool IsEmpty() const { return nodes_.empty(); }
    int ItemCount() const { return static_cast<int>(itemBounds_.size()); }
    const Aabb& ItemBounds(int item) const { return itemBounds_[item]; }
    const std::vector<Node>& Nodes() const { return nodes_; }

    // Visits every item whose box meets `box`; `visit(item)` returns false to stop.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit) const;

    // Front-to-back walk of the leaves a ray meets within [0, tMax].
    // `visit(item, tMax)` tests one item and lowers tMax on a closer hit;
    // subtrees that begin beyond the current tMax are skipped.
    template <typename Visit>
    void Raycast(const BvhRay& ray, float& tMax, Visit&& visit) const;

    static bool SlabTest(const Node& node, const BvhRay& ray, float tMax, float& tEnter) {
        const float tx1 = (node.min.x - ray.origin.x) * ray.invDirection.x;
        const float tx2 = (node.max.x - ray.origin.x) * ray.invDirection.x;
        const float ty1 = (node.min.y - ray.origin.y) * ray.invDirection.y;
        const float ty2 = (node.max.y - ray.origin.y) * ray.invDirection.y;
        const float tz1 = (node.min.z - ray.origin.z) * ray.invDirection.z;
        const float tz2 = (node.max.z - ray.origin.z) * ray.invDirection.z;
        const float enter = std::max(std::max(std::min(tx1, tx2), std::min(ty1, ty2)),
                                     std::max(std::min(tz1, tz2), 0.0f));
        const float exit = std::min(std::min(std::max(tx1, tx2), std::max(ty1, ty2)),
                                    std::min(std::max(tz1, tz2), tMax));
        tEnter = enter;
        return enter <= exit;
    }

private:
    static constexpr int kMedianDepth = 32;
    static constexpr int kBins = 12;

    struct Range {
        int node;
        int first;
        int count;
        int depth;
    };

    int ChooseSplit(const Range& range, const Aabb& bounds, int maxLeafSize);
    int SplitAtMedian(const Range& range, const Aabb& centroidBounds);
    void MakeLeaf(const Range& range);
    Aabb NodeBounds(int node) const;
    void SetNodeBounds(int node, const Aabb& bounds);

    std::vector<Node> nodes_;
    std::vector<int> parents_;
    std::vector<int> items_;  // item index per leaf slot
    std::vector<int> itemLeaf_;
    std::vector<Aabb> itemBounds_;
    std::vector<Vector3> centroids_;
    float area_ = 0.0f;
    float areaAtBuild_ = 0.0f;
};

template <typename Visit>
void Bvh::Query(const Aabb& box, Visit&& visit) const {
    if (nodes_.empty()) {
        return;
    }
    int stack[kMaxDepth];
    int top = 0;
    int node = 0;
    while (true) {
        const Node& n = nodes_[node];
        const bool overlaps = n.min.x <= box.max.x && n.max.x >= box.min.x &&
                              n.min.y <= box.max.y && n.max.y >= box.min.y &&
                              n.min.z <= box.max.z && n.max.z >= box.min.z;
        if (overlaps) {
            if (n.count == 0) {
                stack[top++] = n.leftOrFirst + 1;
                node = n.leftOrFirst;
                continue;
            }
            for (int slot = n.leftOrFirst; slot < n.leftOrFirst + n.count; ++slot) {
                if (itemBounds_[items_[slot]].Overlaps(box) && !visit(items_[slot])) {
                    return;
                }
            }
        }
        if (top == 0) {
            return;
        }
        node = stack[--top];
    }
}

template <typename Visit>
void Bvh::Raycast(const BvhRay& ray, float& tMax, Visit&& visit) const {
    float tEnter = 0.0f;
    if (nodes_.empty() || !SlabTest(nodes_[0], ray, tMax, tEnter)) {
        return;
    }
    struct Pending {
        int node;
        float tEnter;
    };
    Pending stack[kMaxDepth];
    int top = 0;
    int node = 0;
    while (true) {
        const Node& n = nodes_[node];
        if (n.count == 0) {
            const int left = n.leftOrFirst;
            float tLeft = 0.0f;
            float tRight = 0.0f;
            const bool hitLeft = SlabTest(nodes_[left], ray, tMax, tLeft);
            const bool hitRight = SlabTest(nodes_[left + 1], ray, tMax, tRight);
            if (hitLeft && hitRight) {
                const bool leftFirst = tLeft <= tRight;
                stack[top++] = leftFirst ? Pending{left + 1, tRight} : Pending{left, tLeft};
                node = leftFirst ? left : left + 1;
                continue;
            }
            if (hitLeft || hitRight) {
                node = hitLeft ? left : left + 1;
                continue;
            }
        } else {
            for (int slot = n.leftOrFirst; slot < n.leftOrFirst + n.count; ++slot) {
                visit(items_[slot], tMax);
            }
        }
        do {
            if (top == 0) {
                return;
            }
            --top;
        } while (stack[top].tEnter > tMax);
        node = stack[top].node;
    }
}

}  // namespace engine
