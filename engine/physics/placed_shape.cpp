/*
 * Turns a shape and its pose into world-space data once, at construction, and answers ray casts
 * from that data. The constructor hands the shape to one Place method, which sets the kind, the
 * bounds and the fields that kind's ray tests read later. RaycastOther tests one ray by kind, and
 * RaycastQuad tests up to four from one origin, with SSE2 forms for boxes and a lane-by-lane loop
 * otherwise. Turned boxes and meshes are tested in their own frame through ToLocal, set up so that
 * distances need no conversion back.
 */
#include "engine/physics/placed_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include "engine/physics/detail/ray_tests.h"
#include "engine/platform/assert.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 UnitAxis(int axis) {
    Vector3 v;
    v[axis] = 1.0f;
    return v;
}

// A rotation that only swaps or flips axes comes out of a quaternion with
// rounding noise; snapping it lets the box be treated as axis-aligned. The
// test is on the small components: a unit vector's large one stays within
// 1e-6 of 1 even a milliradian off the axis.
bool SnapToWorldAxis(Vector3& axis, int& worldAxis) {
    constexpr float kTolerance = 1e-6f;
    for (int k = 0; k < 3; ++k) {
        // A NaN component fails these comparisons, so a broken rotation is never snapped. The sign
        // below keeps flipped axes flipped: (0, -1, 3e-8) becomes (0, -1, 0) with world axis 1.
        if (std::fabs(axis[(k + 1) % 3]) <= kTolerance &&
            std::fabs(axis[(k + 2) % 3]) <= kTolerance) {
            const float sign = axis[k] > 0.0f ? 1.0f : -1.0f;
            axis = UnitAxis(k) * sign;
            worldAxis = k;
            return true;
        }
    }
    return false;
}

}  // namespace

PlacedShape::PlacedShape(const Shape& shape, const Pose& pose) {
    std::visit(
        [&](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            // The last branch takes whatever type the first three do not, so a shape type added to
            // the variant needs its own branch here.
            if constexpr (std::is_same_v<T, BoxShape>) {
                PlaceBox(s, pose);
            } else if constexpr (std::is_same_v<T, SphereShape>) {
                PlaceSphere(s, pose);
            } else if constexpr (std::is_same_v<T, CapsuleShape>) {
                PlaceCapsule(s, pose);
            } else {
                PlaceMesh(s, pose);
            }
        },
        shape);
}

void PlacedShape::PlaceBox(const BoxShape& box, const Pose& pose) {
    kind_ = ShapeKind::Box;
    center_ = pose.TransformPoint(box.center);
    // In the box's own axis order with scale already applied, which is why ToLocal must not divide
    // by scale for a box. Taking the absolute value keeps the half sizes positive under a
    // mirroring scale.
    halfSize_ = Abs(Vector3::Scale(pose.scale, box.size)) * 0.5f;
    Vector3 worldHalf;
    aligned_ = true;
    for (int i = 0; i < 3; ++i) {
        axes_[i] = pose.rotation * UnitAxis(i);
        int worldAxis = 0;
        if (SnapToWorldAxis(axes_[i], worldAxis)) {
            // Reorders half sizes from box axes to world axes. With half sizes (1, 2, 3) and a
            // quarter turn about z, the box's x lies along world y and its y along world x, giving
            // (2, 1, 3).
            worldHalf[worldAxis] = halfSize_[i];
        } else {
            // One axis off the world's is enough: a box turned about y still snaps its y axis, but
            // the partly filled worldHalf is then replaced below.
            aligned_ = false;
        }
    }
    if (!aligned_) {
        worldHalf =
            Abs(axes_[0]) * halfSize_.x + Abs(axes_[1]) * halfSize_.y + Abs(axes_[2]) * halfSize_.z;
    }
    // For an aligned box the bounds are the box itself, and RaycastWorldBoxQuad tests nothing
    // else.
    bounds_ = Aabb::Around(center_, worldHalf);
}

void PlacedShape::PlaceSphere(const SphereShape& sphere, const Pose& pose) {
    kind_ = ShapeKind::Sphere;
    center_ = pose.TransformPoint(sphere.center);
    const Vector3 scale = Abs(pose.scale);
    // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 at scale
    // (1, -3, 2) becomes 1.5.
    radius_ = std::fabs(sphere.radius) * std::max({scale.x, scale.y, scale.z});
    bounds_ = Aabb::Around(center_, {radius_, radius_, radius_});
}

void PlacedShape::PlaceCapsule(const CapsuleShape& capsule, const Pose& pose) {
    kind_ = ShapeKind::Capsule;
    // Out-of-range directions go to the nearest axis, so 5 means z and -1 means x; the value
    // indexes vectors below.
    const int axis = std::clamp(capsule.direction, 0, 2);
    const Vector3 scale = Abs(pose.scale);
    radius_ = std::fabs(capsule.radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float halfHeight = std::fabs(capsule.height) * scale[axis] * 0.5f;
    // The height includes the round caps: height 2 and radius 0.5 at unit scale leave a half
    // segment of 0.5. A height below the diameter would go negative, so it is held at zero and the
    // capsule becomes a sphere.
    const float halfSegment = std::max(0.0f, halfHeight - radius_);
    const Vector3 middle = pose.TransformPoint(capsule.center);
    const Vector3 along = (pose.rotation * UnitAxis(axis)) * halfSegment;
    // For a capsule center_ is one end of the segment, not its middle; RaycastOther passes it with
    // segmentEnd_ as the two ends.
    center_ = middle - along;
    segmentEnd_ = middle + along;
    bounds_ = Aabb::Around(middle, Abs(along));
    bounds_.Inflate(radius_);
}

void PlacedShape::PlaceMesh(const MeshShape& mesh, const Pose& pose) {
    kind_ = ShapeKind::Mesh;
    center_ = pose.position;
    scale_ = pose.scale;
    for (int i = 0; i < 3; ++i) {
        axes_[i] = pose.rotation * UnitAxis(i);
    }
    // ToLocal, WorldBoxToMesh and RaycastMesh all divide by each scale component, so a zero in one
    // must not get past here.
    const bool flattened = scale_.x == 0.0f || scale_.y == 0.0f || scale_.z == 0.0f;
    if (mesh.mesh == nullptr || mesh.mesh->TriangleCount() == 0 || flattened) {
        // Nothing to hit; a point box keeps the hierarchy's boxes well formed.
        bounds_ = Aabb::Around(center_, Vector3::Zero());
        return;
    }
    // Set only after the check above, so RaycastMesh can take a non-null mesh_ to mean that the
    // scale has no zero in it.
    mesh_ = mesh.mesh;
    const Aabb& local = mesh_->Bounds();
    const Vector3 localHalf = Vector3::Scale(Abs(scale_), local.HalfSize());
    const Vector3 worldHalf =
        Abs(axes_[0]) * localHalf.x + Abs(axes_[1]) * localHalf.y + Abs(axes_[2]) * localHalf.z;
    // The mesh's bounds need not be centred on its origin, so their centre goes through the full
    // transform while only the half size is turned and scaled.
    bounds_ = Aabb::Around(MeshToWorld(local.Center()), worldHalf);
}

// The axes are perpendicular unit vectors, so dot products undo the rotation. Only a mesh has its
// scale undone too: with the centre at (10, 0, 0), no rotation and scale 2, the point (14, 0, 0)
// maps to x = 2 for a mesh but x = 4 for a box.
Vector3 PlacedShape::ToLocal(Vector3 world) const {
    const Vector3 offset = world - center_;
    const Vector3 local{Vector3::Dot(offset, axes_[0]), Vector3::Dot(offset, axes_[1]),
                        Vector3::Dot(offset, axes_[2])};
    return kind_ == ShapeKind::Mesh
               ? Vector3{local.x / scale_.x, local.y / scale_.y, local.z / scale_.z}
               : local;
}

// Undoes ToLocal for a mesh, and keeps the sign of the scale so that mirrored meshes land
// mirrored.
Vector3 PlacedShape::MeshToWorld(Vector3 local) const {
    return center_ + axes_[0] * (local.x * scale_.x) + axes_[1] * (local.y * scale_.y) +
           axes_[2] * (local.z * scale_.z);
}

// Gives a box in mesh space that encloses the world box, and so a looser one when the mesh is
// turned. Half size 1 on each axis, seen by a mesh turned 45 degrees about y at scale 2, becomes
// about (0.71, 0.5, 0.71). The scale must have no zero in it.
Aabb PlacedShape::WorldBoxToMesh(const Aabb& world) const {
    const Vector3 half = world.HalfSize();
    Vector3 localHalf;
    for (int j = 0; j < 3; ++j) {
        localHalf[j] = Vector3::Dot(Abs(axes_[j]), half) / std::fabs(scale_[j]);
    }
    return Aabb::Around(ToLocal(world.Center()), localHalf);
}

bool PlacedShape::RaycastOther(const BvhRay& ray, Vector3 direction, float maxDistance,
                               float& distance, Vector3& normal) const {
    switch (kind_) {
        case ShapeKind::Box: {
            // Only turned and shifted, never scaled, so the distance found in the box's frame is
            // also the world distance.
            const BvhRay local(ToLocal(ray.origin), {Vector3::Dot(direction, axes_[0]),
                                                     Vector3::Dot(direction, axes_[1]),
                                                     Vector3::Dot(direction, axes_[2])});
            int axis = 0;
            float sign = 0.0f;
            if (!RayAabb(local, -halfSize_, halfSize_, maxDistance, distance, axis, sign)) {
                return false;
            }
            normal = axes_[axis] * sign;
            return true;
        }
        case ShapeKind::Sphere:
            return RaySphere(ray.origin, direction, center_, radius_, maxDistance, distance,
                             normal);
        case ShapeKind::Capsule:
            return RayCapsule(ray.origin, direction, center_, segmentEnd_, radius_, maxDistance,
                              distance, normal);
        case ShapeKind::Mesh:
            return RaycastMesh(ray.origin, direction, maxDistance, distance, normal);
    }
    return false;
}

// Bit i of `lanes` asks for ray i, and the result holds the asked-for bits that hit. Only those
// lanes of `hits` mean anything: the box forms compute all four and mask afterwards, so an unasked
// or missed lane may hold a plausible distance.
int PlacedShape::RaycastQuad(const RayQuad& rays, int lanes, RayQuadHits& hits) const {
#if defined(__SSE2__)
    if (kind_ == ShapeKind::Box) {
        return lanes &
               (aligned_ ? RaycastWorldBoxQuad(rays, hits) : RaycastTurnedBoxQuad(rays, hits));
    }
#endif
    // Every lane holds a number, those missed too, for callers that read
    // the four at once.
    hits = {};
    int met = 0;
    // Each pass clears the lowest set bit: 0b1010 tests lane 1, then lane 3.
    for (int left = lanes; left != 0; left &= left - 1) {
        const int lane = __builtin_ctz(left);
        BvhRay ray;
        ray.origin = rays.origin;
        ray.invDirection = {rays.inverse[0][lane], rays.inverse[1][lane], rays.inverse[2][lane]};
        const Vector3 unit{rays.unit[0][lane], rays.unit[1][lane], rays.unit[2][lane]};
        Vector3 normal;
        if (Raycast(ray, unit, rays.maxDistance[lane], hits.distance[lane], normal)) {
            met |= 1 << lane;
            for (int k = 0; k < 3; ++k) {
                hits.normal[k][lane] = normal[k];
            }
        }
    }
    return met;
}

#if defined(__SSE2__)
// The vector forms below pick as std::min(a, b) and std::max(a, b) do with
// _mm_min_ps(b, a) and _mm_max_ps(b, a), and take the same products and
// sums in the same order as the scalar tests, so each lane comes out to
// the bit.

namespace {

// Selects bit by bit, so each lane of the mask must be all ones or all zeros, as the comparisons
// produce.
__m128 Pick(__m128 mask, __m128 chosen, __m128 otherwise) {
    return _mm_or_ps(_mm_and_ps(mask, chosen), _mm_andnot_ps(mask, otherwise));
}

// -1 where the ray runs towards +axis, else 1: the side of the face it
// enters through.
__m128 EntrySide(__m128 inverse) {
    return Pick(_mm_cmpgt_ps(inverse, _mm_setzero_ps()), _mm_set1_ps(-1.0f), _mm_set1_ps(1.0f));
}

}  // namespace

int PlacedShape::RaycastWorldBoxQuad(const RayQuad& rays, RayQuadHits& hits) const {
    __m128 inverse[3];
    __m128 near[3];
    __m128 far[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = _mm_loadu_ps(rays.inverse[axis]);
        const __m128 t1 =
            _mm_mul_ps(_mm_set1_ps(bounds_.min[axis] - rays.origin[axis]), inverse[axis]);
        const __m128 t2 =
            _mm_mul_ps(_mm_set1_ps(bounds_.max[axis] - rays.origin[axis]), inverse[axis]);
        // The operand order matters when a product is NaN, as zero times infinity is: the
        // instruction then returns its second operand, t1, just as std::min(t1, t2) would.
        near[axis] = _mm_min_ps(t2, t1);
        far[axis] = _mm_max_ps(t2, t1);
    }
    // A ray is inside the box from the last slab entry to the first slab exit. From x = 0 along
    // +x, a box spanning 2 to 4 in x gives enter 2 and exit 4; a maxDistance of 1.5 pulls exit
    // down to 1.5 and the ray misses.
    const __m128 enter = _mm_max_ps(near[2], _mm_max_ps(near[1], near[0]));
    const __m128 exit =
        _mm_min_ps(_mm_min_ps(_mm_loadu_ps(rays.maxDistance), far[2]), _mm_min_ps(far[1], far[0]));
    // The face entered: x's when the entry is x's, else y's when it is
    // y's, else z's.
    const __m128 throughX = _mm_cmpeq_ps(enter, near[0]);
    // Exactly one mask is set per lane, so a ray entering on an edge, with x and y entries equal,
    // gets x's normal and not a diagonal one.
    const __m128 throughY = _mm_andnot_ps(throughX, _mm_cmpeq_ps(enter, near[1]));
    const __m128 throughZ =
        _mm_andnot_ps(_mm_or_ps(throughX, throughY), _mm_castsi128_ps(_mm_set1_epi32(-1)));
    const __m128 through[3] = {throughX, throughY, throughZ};
    // This store needs 16-byte alignment, so the arrays of RayQuadHits must keep it; the rays are
    // read with unaligned loads.
    _mm_store_ps(hits.distance, enter);
    for (int axis = 0; axis < 3; ++axis) {
        _mm_store_ps(hits.normal[axis], _mm_and_ps(through[axis], EntrySide(inverse[axis])));
    }
    // An origin inside the box has a negative entry and counts as a miss.
    return _mm_movemask_ps(
        _mm_and_ps(_mm_cmpge_ps(enter, _mm_setzero_ps()), _mm_cmple_ps(enter, exit)));
}

int PlacedShape::RaycastTurnedBoxQuad(const RayQuad& rays, RayQuadHits& hits) const {
    // RaycastOther's local ray, with the reciprocals of BvhRay::Reciprocal,
    // and RayAabb.
    const Vector3 from = ToLocal(rays.origin);
    const __m128 x = _mm_loadu_ps(rays.unit[0]);
    const __m128 y = _mm_loadu_ps(rays.unit[1]);
    const __m128 z = _mm_loadu_ps(rays.unit[2]);
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 tiny = _mm_set1_ps(1e-30f);
    const __m128 sign = _mm_set1_ps(-0.0f);
    __m128 enter = _mm_set1_ps(-std::numeric_limits<float>::max());
    __m128 exit = _mm_loadu_ps(rays.maxDistance);
    // The axis of the entry, as a mask per axis, and its reciprocal.
    __m128 entryAxis[3] = {_mm_castsi128_ps(_mm_set1_epi32(-1)), _mm_setzero_ps(),
                           _mm_setzero_ps()};
    __m128 entryInverse = _mm_setzero_ps();
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 a = axes_[axis];
        const __m128 along =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, _mm_set1_ps(a.x)), _mm_mul_ps(y, _mm_set1_ps(a.y))),
                       _mm_mul_ps(z, _mm_set1_ps(a.z)));
        // Holds the size of the divisor at 1e-30 or more and puts its sign back, so a ray parallel
        // to a face gets a reciprocal of about 1e30 or -1e30 instead of infinity.
        const __m128 magnitude = _mm_max_ps(tiny, _mm_andnot_ps(sign, along));
        const __m128 inverse = _mm_div_ps(one, _mm_or_ps(magnitude, _mm_and_ps(sign, along)));
        const __m128 t1 = _mm_mul_ps(_mm_set1_ps(-halfSize_[axis] - from[axis]), inverse);
        const __m128 t2 = _mm_mul_ps(_mm_set1_ps(halfSize_[axis] - from[axis]), inverse);
        const __m128 near = _mm_min_ps(t2, t1);
        // Strictly greater, so the earlier axis keeps a tie. Entries of 1, 3 and 2 on x, y and z
        // go to x, then y, and z changes nothing.
        const __m128 nearer = _mm_cmpgt_ps(near, enter);
        enter = Pick(nearer, near, enter);
        for (int k = 0; k < 3; ++k) {
            // The winning axis claims the lane and the others give it up, which leaves one mask
            // set per lane; the normal below relies on that when it ORs the axes together.
            entryAxis[k] =
                k == axis ? _mm_or_ps(entryAxis[k], nearer) : _mm_andnot_ps(nearer, entryAxis[k]);
        }
        entryInverse = Pick(nearer, inverse, entryInverse);
        exit = _mm_min_ps(_mm_max_ps(t2, t1), exit);
    }
    // The entry axis's world direction, turned to face the ray.
    const __m128 side = EntrySide(entryInverse);
    _mm_store_ps(hits.distance, enter);
    for (int k = 0; k < 3; ++k) {
        __m128 part = _mm_setzero_ps();
        for (int axis = 0; axis < 3; ++axis) {
            part = _mm_or_ps(part, _mm_and_ps(entryAxis[axis], _mm_set1_ps(axes_[axis][k])));
        }
        _mm_store_ps(hits.normal[k], _mm_mul_ps(part, side));
    }
    const __m128 missed =
        _mm_or_ps(_mm_cmplt_ps(enter, _mm_setzero_ps()), _mm_cmpgt_ps(enter, exit));
    // Inverting sets the upper bits as well, so they are cut off: a missed mask of 0b0100 returns
    // 0b1011.
    return ~_mm_movemask_ps(missed) & 0xf;
}
#endif

bool PlacedShape::RaycastMesh(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                              Vector3& normal) const {
    if (mesh_ == nullptr) {
        return false;
    }
    // Left unnormalized on purpose, so that distances along it stay world distances. At scale 2 a
    // unit x direction becomes 0.5, and a point 4 units away in the world, 2 in the mesh, is still
    // reached at 4.
    const Vector3 localDirection{Vector3::Dot(direction, axes_[0]) / scale_.x,
                                 Vector3::Dot(direction, axes_[1]) / scale_.y,
                                 Vector3::Dot(direction, axes_[2]) / scale_.z};
    // In mesh space, so it is divided by scale where points are multiplied. At scale (2, 1, 1) a
    // normal of (0.71, 0.71, 0) becomes about (0.45, 0.89, 0), still perpendicular to the
    // stretched surface.
    Vector3 localNormal;
    if (!mesh_->Raycast(ToLocal(origin), localDirection, maxDistance, distance, localNormal)) {
        return false;
    }
    // Normals map by the inverse transpose of the mesh's frame.
    normal = (axes_[0] * (localNormal.x / scale_.x) + axes_[1] * (localNormal.y / scale_.y) +
              axes_[2] * (localNormal.z / scale_.z))
                 .Normalized();
    return true;
}

}  // namespace engine
