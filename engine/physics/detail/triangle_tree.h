#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/aabb.h"
#include "engine/physics/detail/mesh_triangle.h"

namespace engine {

// A hierarchy of oriented boxes over triangles taken in their index order:
// neighbours in the list share a box, and each box turns to lie along its
// triangles. Axis-aligned boxes fail on long thin triangles running
// diagonally, such as the slivers of a vision cone: each one's box covers
// the whole quarter of the cone it crosses, so a box query near the apex
// meets nearly all of them. A box turned along the slivers stays as thin as
// they are. Building takes one pass with no sorting, which suits a mesh that
// is new every frame. Triangles that come in no spatial order still give
// right answers, only more slowly.
class TriangleTree {
public:
    using Triangle = MeshTriangle;

    void Build(std::span<const Triangle> triangles);

    // Visits the triangles whose node boxes meet `box`; `visit(index)`
    // returns false to stop.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit) const;

    // Near-to-far walk of the triangles whose node boxes the ray meets within
    // [0, tMax]; `visit(index, tMax)` lowers tMax on a closer hit.
    template <typename Visit>
    void Raycast(Vector3 origin, Vector3 direction, float& tMax, Visit&& visit) const;

private:
    static constexpr int kTrianglesPerLeaf = 8;
    static constexpr int kMaxDepth = 64;

    struct Node {
        Vector3 center;
        Vector3 axes[3];
        Vector3 half;
        std::int32_t first = 0;  // leaf: first triangle; inner: left child, the right one next
        std::int32_t count = 0;  // leaf: triangles; inner: 0
    };

    static Node Span(int first, int count) {
        Node node;
        node.first = first;
        node.count = count;
        return node;
    }
    void FitLeaf(Node& node, std::span<const Triangle> triangles) const;
    void FitInner(Node& node) const;
    bool Overlaps(const Node& node, Vector3 center, Vector3 half) const;
    bool Enter(const Node& node, Vector3 origin, Vector3 direction, float tMax,
               float& tEnter) const;

    std::vector<Node> nodes_;
};

template <typename Visit>
void TriangleTree::Query(const Aabb& box, Visit&& visit) const {
    if (nodes_.empty()) {
        return;
    }
    const Vector3 center = box.Center();
    const Vector3 half = box.HalfSize();
    int stack[kMaxDepth];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (!Overlaps(node, center, half)) {
            continue;
        }
        if (node.count == 0) {
            stack[top++] = node.first + 1;
            stack[top++] = node.first;
            continue;
        }
        for (int i = node.first; i < node.first + node.count; ++i) {
            if (!visit(i)) {
                return;
            }
        }
    }
}

template <typename Visit>
void TriangleTree::Raycast(Vector3 origin, Vector3 direction, float& tMax, Visit&& visit) const {
    float tEnter = 0.0f;
    if (nodes_.empty() || !Enter(nodes_[0], origin, direction, tMax, tEnter)) {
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
            float tLeft = 0.0f;
            float tRight = 0.0f;
            const bool left = Enter(nodes_[n.first], origin, direction, tMax, tLeft);
            const bool right = Enter(nodes_[n.first + 1], origin, direction, tMax, tRight);
            if (left && right) {
                const bool leftFirst = tLeft <= tRight;
                stack[top++] = leftFirst ? Pending{n.first + 1, tRight} : Pending{n.first, tLeft};
                node = leftFirst ? n.first : n.first + 1;
                continue;
            }
            if (left || right) {
                node = left ? n.first : n.first + 1;
                continue;
            }
        } else {
            for (int i = n.first; i < n.first + n.count; ++i) {
                visit(i, tMax);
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
