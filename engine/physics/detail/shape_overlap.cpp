/*
 * Answers whether two placed shapes, or a shape and a ball, touch or come within a margin. Both
 * entry points first compare world bounds, then pick an exact test by shape kind. Spheres and
 * capsules become rounded segments judged by squared distance, while boxes and meshes go to the
 * separating axis tests. Mesh cases run through AnyTriangle, which fetches candidates in mesh
 * space and hands them on in world space, stopping at the first contact.
 */
#include "engine/physics/detail/shape_overlap.h"

#include <utility>

#include "engine/physics/detail/closest_points.h"
#include "engine/physics/detail/separating_axis.h"

namespace engine {

namespace {

// Spheres and capsules are both a segment grown by a radius; a sphere's
// segment has no length.
struct RoundedSegment {
    Vector3 start;
    Vector3 end;
    float radius;
};

// Only for round kinds: anything but a sphere is read as a capsule, so callers check the kind
// first.
RoundedSegment AsRoundedSegment(const PlacedShape& shape) {
    if (shape.Kind() == ShapeKind::Sphere) {
        return {shape.Center(), shape.Center(), shape.Radius()};
    }
    return {shape.SegmentStart(), shape.SegmentEnd(), shape.Radius()};
}

Aabb SegmentBounds(const RoundedSegment& segment) {
    Aabb box;
    box.Grow(segment.start);
    box.Grow(segment.end);
    box.Inflate(segment.radius);
    return box;
}

TriangleMesh::Triangle ToWorld(const PlacedShape& mesh, const TriangleMesh::Triangle& t) {
    return {mesh.MeshToWorld(t.a), mesh.MeshToWorld(t.b), mesh.MeshToWorld(t.c)};
}

// Calls `test` on the mesh's triangles in world space that may meet `worldBox`
// until one says they touch. The tree's boxes hold several triangles each,
// so a triangle whose own box misses the query's is passed over before the
// exact test, which costs many times more.
template <typename Test>
bool AnyTriangle(const PlacedShape& mesh, const Aabb& worldBox, Test&& test) {
    // A mesh shape without a mesh overlaps nothing.
    if (mesh.Mesh() == nullptr) {
        return false;
    }
    const Aabb localBox = mesh.WorldBoxToMesh(worldBox);
    bool found = false;
    mesh.Mesh()->Query(localBox, [&](const TriangleMesh::Triangle& local) {
        Aabb own;
        own.min = Vector3::Min(Vector3::Min(local.a, local.b), local.c);
        own.max = Vector3::Max(Vector3::Max(local.a, local.b), local.c);
        // Both boxes are in mesh space here, so a triangle that is passed over is never
        // transformed.
        if (!own.Overlaps(localBox)) {
            return true;
        }
        found = test(ToWorld(mesh, local));
        // Query goes on while the callback returns true, hence the inverted result: a contact ends
        // the search.
        return !found;
    });
    return found;
}

// Two rounded segments touch when their core segments are no farther apart than the sum of the
// radii; comparing squares avoids a root.
bool SegmentsOverlap(const RoundedSegment& a, const RoundedSegment& b) {
    const float reach = a.radius + b.radius;
    return SqrDistanceSegmentSegment(a.start, a.end, b.start, b.end) <= reach * reach;
}

// SqrDistanceSegmentBox wants the box centred on the origin, so the segment goes into the box's
// frame. The radius is used unscaled, which relies on ToLocal keeping lengths.
bool SegmentOverlapsBox(const RoundedSegment& segment, const PlacedShape& box) {
    return SqrDistanceSegmentBox(box.ToLocal(segment.start), box.ToLocal(segment.end),
                                 box.HalfSize()) <= segment.radius * segment.radius;
}

Vector3 GrownHalfSize(const PlacedShape& box, float margin) {
    return box.HalfSize() + Vector3::One() * margin;
}

// The radius already includes any margin, since ShapesOverlap adds it before calling, so the query
// bounds and the exact test agree.
bool SegmentOverlapsMesh(const RoundedSegment& segment, const PlacedShape& mesh) {
    const float sqrRadius = segment.radius * segment.radius;
    return AnyTriangle(mesh, SegmentBounds(segment), [&](const TriangleMesh::Triangle& t) {
        return SqrDistanceSegmentTriangle(segment.start, segment.end, t.a, t.b, t.c) <= sqrRadius;
    });
}

bool BoxOverlapsMesh(const PlacedShape& box, const PlacedShape& mesh, float margin) {
    Aabb reach = box.Bounds();
    reach.Inflate(margin);
    const Vector3 half = GrownHalfSize(box, margin);
    return AnyTriangle(mesh, reach, [&](const TriangleMesh::Triangle& t) {
        return TriangleOverlapsBox(box.ToLocal(t.a), box.ToLocal(t.b), box.ToLocal(t.c), half);
    });
}

// Narrows A to triangles near B, then queries B once for each of them. An inner contact returns
// true through the outer callback and ends both searches.
bool MeshesOverlap(const PlacedShape& a, const PlacedShape& b, float margin) {
    Aabb shared = a.Bounds();
    shared.Inflate(margin);
    shared.min = Vector3::Max(shared.min, b.Bounds().min);
    shared.max = Vector3::Min(shared.max, b.Bounds().max);
    // The overlap region lies within B's bounds, but a touching triangle of A may sit up to a
    // margin outside it. With A on [0, 10], B on [10.5, 20] and margin 1, the region is [10.5,
    // 11]; growing it to [9.5, 12] takes in A's triangles at 10.
    shared.Inflate(margin);
    return AnyTriangle(a, shared, [&](const TriangleMesh::Triangle& ta) {
        Aabb box;
        box.Grow(ta.a);
        box.Grow(ta.b);
        box.Grow(ta.c);
        box.Inflate(margin);
        return AnyTriangle(b, box, [&](const TriangleMesh::Triangle& tb) {
            return TrianglesOverlap(ta.a, ta.b, ta.c, tb.a, tb.b, tb.c, margin);
        });
    });
}

bool IsRound(ShapeKind kind) {
    return kind == ShapeKind::Sphere || kind == ShapeKind::Capsule;
}

}  // namespace

bool ShapesOverlap(const PlacedShape& first, const PlacedShape& second, float margin) {
    Aabb reach = first.Bounds();
    reach.Inflate(margin);
    if (!reach.Overlaps(second.Bounds())) {
        return false;
    }
    // Order the pair as round, box, mesh so each combination has one case;
    // the margin grows the first of the two.
    const auto rank = [](ShapeKind kind) {
        return IsRound(kind) ? 0 : (kind == ShapeKind::Box ? 1 : 2);
    };
    // Equal ranks keep their order. A mesh given first with a sphere second ranks 2 against 0, so
    // the sphere becomes `a` and takes the margin.
    const bool swap = rank(first.Kind()) > rank(second.Kind());
    const PlacedShape& a = swap ? second : first;
    const PlacedShape& b = swap ? first : second;
    if (IsRound(a.Kind())) {
        RoundedSegment segment = AsRoundedSegment(a);
        segment.radius += margin;
        if (IsRound(b.Kind())) {
            return SegmentsOverlap(segment, AsRoundedSegment(b));
        }
        return b.Kind() == ShapeKind::Box ? SegmentOverlapsBox(segment, b)
                                          : SegmentOverlapsMesh(segment, b);
    }
    // Round shapes have returned by now and `b` never ranks below `a`, so a box can meet only a
    // box or a mesh, and what is left after it is two meshes.
    if (a.Kind() == ShapeKind::Box) {
        return b.Kind() == ShapeKind::Box
                   ? BoxesOverlap(a.Center(), a.Axes(), GrownHalfSize(a, margin), b.Center(),
                                  b.Axes(), b.HalfSize())
                   : BoxOverlapsMesh(a, b, margin);
    }
    return MeshesOverlap(a, b, margin);
}

// The ball is a segment of no length, so it shares the helpers used for spheres and capsules. No
// margin applies; a larger radius has the same effect.
bool ShapeOverlapsSphere(const PlacedShape& shape, Vector3 center, float radius) {
    const RoundedSegment ball{center, center, radius};
    if (!shape.Bounds().Overlaps(SegmentBounds(ball))) {
        return false;
    }
    switch (shape.Kind()) {
        case ShapeKind::Box:
            return SegmentOverlapsBox(ball, shape);
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            return SegmentsOverlap(ball, AsRoundedSegment(shape));
        case ShapeKind::Mesh:
            return SegmentOverlapsMesh(ball, shape);
    }
    return false;
}

}  // namespace engine
