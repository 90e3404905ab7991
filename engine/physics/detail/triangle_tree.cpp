#include "engine/physics/detail/triangle_tree.h"

#include <algorithm>
#include <limits>

#include "engine/math/mathf.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// One division per vector instead of three: a frame a rounding off unit
// length bounds as well, since the same axes measure the boxes and the
// queries.
Vector3 Unit(Vector3 v) {
    const float magnitude = v.Magnitude();
    return magnitude > Mathf::kEpsilon ? v * (1.0f / magnitude) : Vector3::Zero();
}

// Right-angled unit axes whose first lies along `along` and whose last lies
// as near `across` as it can.
void MakeFrame(Vector3 along, Vector3 across, Vector3 (&axes)[3]) {
    Vector3 u = Unit(along);
    if (u == Vector3::Zero()) {
        u = Vector3::Right();
    }
    Vector3 w = Unit(across - u * Vector3::Dot(across, u));
    if (w == Vector3::Zero()) {
        const Vector3 other = std::fabs(u.x) < 0.9f ? Vector3::Right() : Vector3::Up();
        w = Vector3::Cross(u, other).Normalized();
    }
    axes[0] = u;
    axes[1] = Vector3::Cross(w, u);
    axes[2] = w;
}

// Centre and half size in a frame of the box holding every interval seen
// along its axes.
class Extent {
public:
    explicit Extent(const Vector3 (&axes)[3]) : u_(axes[0]), v_(axes[1]), w_(axes[2]) {}

    void Add(Vector3 p) {
        Widen(low_.x, high_.x, Vector3::Dot(p, u_), 0.0f);
        Widen(low_.y, high_.y, Vector3::Dot(p, v_), 0.0f);
        Widen(low_.z, high_.z, Vector3::Dot(p, w_), 0.0f);
    }

    // An oriented box: along each axis it reaches its centre's projection
    // plus its half sizes times the turned axes.
    void Add(Vector3 center, const Vector3 (&axes)[3], Vector3 half) {
        Widen(low_.x, high_.x, Vector3::Dot(center, u_), Reach(u_, axes, half));
        Widen(low_.y, high_.y, Vector3::Dot(center, v_), Reach(v_, axes, half));
        Widen(low_.z, high_.z, Vector3::Dot(center, w_), Reach(w_, axes, half));
    }

    void Finish(Vector3& center, Vector3& half) const {
        const Vector3 middle = (low_ + high_) * 0.5f;
        center = u_ * middle.x + v_ * middle.y + w_ * middle.z;
        half = (high_ - low_) * 0.5f;
    }

private:
    static void Widen(float& low, float& high, float at, float reach) {
        low = std::min(low, at - reach);
        high = std::max(high, at + reach);
    }
    static float Reach(Vector3 axis, const Vector3 (&axes)[3], Vector3 half) {
        return half.x * std::fabs(Vector3::Dot(axis, axes[0])) +
               half.y * std::fabs(Vector3::Dot(axis, axes[1])) +
               half.z * std::fabs(Vector3::Dot(axis, axes[2]));
    }

    Vector3 u_;
    Vector3 v_;
    Vector3 w_;
    Vector3 low_{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::max()};
    Vector3 high_{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                  -std::numeric_limits<float>::max()};
};

// The box along `axes` around every corner of `triangles`: the same box
// Extent gives, with the three projections of a corner in one vector.
void CornerExtent(const Vector3 (&axes)[3], std::span<const TriangleTree::Triangle> triangles,
                  Vector3& center, Vector3& half) {
#if defined(__SSE2__)
    const __m128 ax = _mm_setr_ps(axes[0].x, axes[1].x, axes[2].x, 0.0f);
    const __m128 ay = _mm_setr_ps(axes[0].y, axes[1].y, axes[2].y, 0.0f);
    const __m128 az = _mm_setr_ps(axes[0].z, axes[1].z, axes[2].z, 0.0f);
    __m128 low = _mm_set1_ps(std::numeric_limits<float>::max());
    __m128 high = _mm_set1_ps(-std::numeric_limits<float>::max());
    const auto add = [&](Vector3 p) {
        const __m128 at = _mm_add_ps(
            _mm_add_ps(_mm_mul_ps(_mm_set1_ps(p.x), ax), _mm_mul_ps(_mm_set1_ps(p.y), ay)),
            _mm_mul_ps(_mm_set1_ps(p.z), az));
        low = _mm_min_ps(low, at);
        high = _mm_max_ps(high, at);
    };
    for (const TriangleTree::Triangle& t : triangles) {
        add(t.a);
        add(t.b);
        add(t.c);
    }
    alignas(16) float lowLanes[4];
    alignas(16) float highLanes[4];
    _mm_store_ps(lowLanes, low);
    _mm_store_ps(highLanes, high);
    const Vector3 middle{(lowLanes[0] + highLanes[0]) * 0.5f, (lowLanes[1] + highLanes[1]) * 0.5f,
                         (lowLanes[2] + highLanes[2]) * 0.5f};
    center = axes[0] * middle.x + axes[1] * middle.y + axes[2] * middle.z;
    half = {(highLanes[0] - lowLanes[0]) * 0.5f, (highLanes[1] - lowLanes[1]) * 0.5f,
            (highLanes[2] - lowLanes[2]) * 0.5f};
#else
    Extent extent(axes);
    for (const TriangleTree::Triangle& t : triangles) {
        extent.Add(t.a);
        extent.Add(t.b);
        extent.Add(t.c);
    }
    extent.Finish(center, half);
#endif
}

}  // namespace

void TriangleTree::Build(std::span<const Triangle> triangles) {
    nodes_.clear();
    const int count = static_cast<int>(triangles.size());
    if (count == 0) {
        return;
    }
    // Halving index ranges lays siblings side by side and every child after
    // its parent, so a backward pass fits each box after its children's.
    nodes_.reserve(2 * (count / kTrianglesPerLeaf + 1));
    nodes_.push_back(Span(0, count));
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].count <= kTrianglesPerLeaf) {
            continue;
        }
        const int first = nodes_[i].first;
        const int total = nodes_[i].count;
        const int left = static_cast<int>(nodes_.size());
        nodes_[i].first = left;
        nodes_[i].count = 0;
        nodes_.push_back(Span(first, total / 2));
        nodes_.push_back(Span(first + total / 2, total - total / 2));
    }
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        Node& node = nodes_[i];
        if (node.count > 0) {
            FitLeaf(node, triangles.subspan(node.first, node.count));
        } else {
            FitInner(node);
        }
    }
}

// A leaf turns along its middle triangle: neighbours in the list lie alike,
// and the extent holds every corner whatever the frame, so a frame read from
// one triangle costs a third of the leaf's work and loses little tightness.
void TriangleTree::FitLeaf(Node& node, std::span<const Triangle> triangles) const {
    const Triangle& middle = triangles[triangles.size() / 2];
    const Vector3 ab = middle.b - middle.a;
    const Vector3 bc = middle.c - middle.b;
    const Vector3 ca = middle.a - middle.c;
    const float lab = ab.SqrMagnitude();
    const float lbc = bc.SqrMagnitude();
    const float lca = ca.SqrMagnitude();
    const Vector3 along = lab >= lbc && lab >= lca ? ab : (lbc >= lca ? bc : ca);
    MakeFrame(along, Vector3::Cross(ab, bc), node.axes);
    CornerExtent(node.axes, triangles, node.center, node.half);
}

// An inner box keeps its first child's frame and holds both children:
// siblings lie alike, and a frame taken over costs no roots or divisions.
void TriangleTree::FitInner(Node& node) const {
    const Node& left = nodes_[node.first];
    const Node& right = nodes_[node.first + 1];
    std::copy(std::begin(left.axes), std::end(left.axes), std::begin(node.axes));
    Extent extent(node.axes);
    extent.Add(left.center, left.axes, left.half);
    extent.Add(right.center, right.axes, right.half);
    extent.Finish(node.center, node.half);
}

// Separation along the node's own axes only: enough to part a box from the
// thin boxes this tree is built of, and cheap.
bool TriangleTree::Overlaps(const Node& node, Vector3 center, Vector3 half) const {
    const Vector3 offset = center - node.center;
    for (int k = 0; k < 3; ++k) {
        const Vector3& axis = node.axes[k];
        if (std::fabs(Vector3::Dot(offset, axis)) > node.half[k] + Vector3::Dot(Abs(axis), half)) {
            return false;
        }
    }
    return true;
}

bool TriangleTree::Enter(const Node& node, Vector3 origin, Vector3 direction, float tMax,
                         float& tEnter) const {
    const Vector3 offset = origin - node.center;
    float enter = 0.0f;
    float exit = tMax;
    for (int k = 0; k < 3; ++k) {
        const float o = Vector3::Dot(offset, node.axes[k]);
        const float d = Vector3::Dot(direction, node.axes[k]);
        if (std::fabs(d) < 1e-30f) {
            if (std::fabs(o) > node.half[k]) {
                return false;
            }
            continue;
        }
        const float t1 = (-node.half[k] - o) / d;
        const float t2 = (node.half[k] - o) / d;
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
    }
    tEnter = enter;
    return enter <= exit;
}

}  // namespace engine
