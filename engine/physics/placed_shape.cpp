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
    halfSize_ = Abs(Vector3::Scale(pose.scale, box.size)) * 0.5f;
    Vector3 worldHalf;
    aligned_ = true;
    for (int i = 0; i < 3; ++i) {
        axes_[i] = pose.rotation * UnitAxis(i);
        int worldAxis = 0;
        if (SnapToWorldAxis(axes_[i], worldAxis)) {
            worldHalf[worldAxis] = halfSize_[i];
        } else {
            aligned_ = false;
        }
    }
    if (!aligned_) {
        worldHalf =
            Abs(axes_[0]) * halfSize_.x + Abs(axes_[1]) * halfSize_.y + Abs(axes_[2]) * halfSize_.z;
    }
    bounds_ = Aabb::Around(center_, worldHalf);
}

void PlacedShape::PlaceSphere(const SphereShape& sphere, const Pose& pose) {
    kind_ = ShapeKind::Sphere;
    center_ = pose.TransformPoint(sphere.center);
    const Vector3 scale = Abs(pose.scale);
    radius_ = std::fabs(sphere.radius) * std::max({scale.x, scale.y, scale.z});
    bounds_ = Aabb::Around(center_, {radius_, radius_, radius_});
}

void PlacedShape::PlaceCapsule(const CapsuleShape& capsule, const Pose& pose) {
    kind_ = ShapeKind::Capsule;
    const int axis = std::clamp(capsule.direction, 0, 2);
    const Vector3 scale = Abs(pose.scale);
    radius_ = std::fabs(capsule.radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float halfHeight = std::fabs(capsule.height) * scale[axis] * 0.5f;
    const float halfSegment = std::max(0.0f, halfHeight - radius_);
    const Vector3 middle = pose.TransformPoint(capsule.center);
    const Vector3 along = (pose.rotation * UnitAxis(axis)) * halfSegment;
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
    const bool flattened = scale_.x == 0.0f || scale_.y == 0.0f || scale_.z == 0.0f;
    if (mesh.mesh == nullptr || mesh.mesh->TriangleCount() == 0 || flattened) {
        // Nothing to hit; a point box keeps the hierarchy's boxes well formed.
        bounds_ = Aabb::Around(center_, Vector3::Zero());
        return;
    }
    mesh_ = mesh.mesh;
    const Aabb& local = mesh_->Bounds();
    const Vector3 localHalf = Vector3::Scale(Abs(scale_), local.HalfSize());
    const Vector3 worldHalf =
        Abs(axes_[0]) * localHalf.x + Abs(axes_[1]) * localHalf.y + Abs(axes_[2]) * localHalf.z;
    bounds_ = Aabb::Around(MeshToWorld(local.Center()), worldHalf);
}

Vector3 PlacedShape::ToLocal(Vector3 world) const {
    const Vector3 offset = world - center_;
    const Vector3 local{Vector3::Dot(offset, axes_[0]), Vector3::Dot(offset, axes_[1]),
                        Vector3::Dot(offset, axes_[2])};
    return kind_ == ShapeKind::Mesh
               ? Vector3{local.x / scale_.x, local.y / scale_.y, local.z / scale_.z}
               : local;
}

Vector3 PlacedShape::MeshToWorld(Vector3 local) const {
    return center_ + axes_[0] * (local.x * scale_.x) + axes_[1] * (local.y * scale_.y) +
           axes_[2] * (local.z * scale_.z);
}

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

int PlacedShape::RaycastQuad(const RayQuad& rays, int lanes, float (&distance)[4],
                             Vector3 (&normal)[4]) const {
#if defined(__SSE2__)
    if (kind_ == ShapeKind::Box) {
        return lanes & (aligned_ ? RaycastWorldBoxQuad(rays, distance, normal)
                                 : RaycastTurnedBoxQuad(rays, distance, normal));
    }
#endif
    int hits = 0;
    for (int left = lanes; left != 0; left &= left - 1) {
        const int lane = __builtin_ctz(left);
        BvhRay ray;
        ray.origin = rays.origin;
        ray.invDirection = {rays.inverse[0][lane], rays.inverse[1][lane], rays.inverse[2][lane]};
        const Vector3 unit{rays.unit[0][lane], rays.unit[1][lane], rays.unit[2][lane]};
        hits |= Raycast(ray, unit, rays.maxDistance[lane], distance[lane], normal[lane]) ? 1 << lane
                                                                                         : 0;
    }
    return hits;
}

#if defined(__SSE2__)
// The vector forms below pick as std::min(a, b) and std::max(a, b) do with
// _mm_min_ps(b, a) and _mm_max_ps(b, a), and take the same products and
// sums in the same order as the scalar tests, so each lane comes out to
// the bit.

int PlacedShape::RaycastWorldBoxQuad(const RayQuad& rays, float (&distance)[4],
                                     Vector3 (&normal)[4]) const {
    const auto slab = [&](int axis, __m128& near, __m128& far) {
        const __m128 inverse = _mm_loadu_ps(rays.inverse[axis]);
        const __m128 t1 = _mm_mul_ps(_mm_set1_ps(bounds_.min[axis] - rays.origin[axis]), inverse);
        const __m128 t2 = _mm_mul_ps(_mm_set1_ps(bounds_.max[axis] - rays.origin[axis]), inverse);
        near = _mm_min_ps(t2, t1);
        far = _mm_max_ps(t2, t1);
    };
    __m128 nearX, farX, nearY, farY, nearZ, farZ;
    slab(0, nearX, farX);
    slab(1, nearY, farY);
    slab(2, nearZ, farZ);
    const __m128 enter = _mm_max_ps(nearZ, _mm_max_ps(nearY, nearX));
    const __m128 exit =
        _mm_min_ps(_mm_min_ps(_mm_loadu_ps(rays.maxDistance), farZ), _mm_min_ps(farY, farX));
    const int hits = _mm_movemask_ps(
        _mm_and_ps(_mm_cmpge_ps(enter, _mm_setzero_ps()), _mm_cmple_ps(enter, exit)));
    const int throughX = _mm_movemask_ps(_mm_cmpeq_ps(enter, nearX));
    const int throughY = _mm_movemask_ps(_mm_cmpeq_ps(enter, nearY));
    alignas(16) float entered[4];
    _mm_store_ps(entered, enter);
    for (int left = hits; left != 0; left &= left - 1) {
        const int lane = __builtin_ctz(left);
        const int axis = (throughX >> lane & 1) != 0 ? 0 : (throughY >> lane & 1) != 0 ? 1 : 2;
        distance[lane] = entered[lane];
        normal[lane] = Vector3::Zero();
        normal[lane][axis] = rays.inverse[axis][lane] > 0.0f ? -1.0f : 1.0f;
    }
    return hits;
}

int PlacedShape::RaycastTurnedBoxQuad(const RayQuad& rays, float (&distance)[4],
                                      Vector3 (&normal)[4]) const {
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
    __m128 enterAxis = _mm_setzero_ps();
    alignas(16) float inverse[3][4];
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 a = axes_[axis];
        const __m128 along =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, _mm_set1_ps(a.x)), _mm_mul_ps(y, _mm_set1_ps(a.y))),
                       _mm_mul_ps(z, _mm_set1_ps(a.z)));
        const __m128 magnitude = _mm_max_ps(tiny, _mm_andnot_ps(sign, along));
        const __m128 reciprocal = _mm_div_ps(one, _mm_or_ps(magnitude, _mm_and_ps(sign, along)));
        _mm_store_ps(inverse[axis], reciprocal);
        const __m128 t1 = _mm_mul_ps(_mm_set1_ps(-halfSize_[axis] - from[axis]), reciprocal);
        const __m128 t2 = _mm_mul_ps(_mm_set1_ps(halfSize_[axis] - from[axis]), reciprocal);
        const __m128 near = _mm_min_ps(t2, t1);
        const __m128 nearer = _mm_cmpgt_ps(near, enter);
        enter = _mm_or_ps(_mm_and_ps(nearer, near), _mm_andnot_ps(nearer, enter));
        enterAxis = _mm_or_ps(_mm_and_ps(nearer, _mm_set1_ps(static_cast<float>(axis))),
                              _mm_andnot_ps(nearer, enterAxis));
        exit = _mm_min_ps(_mm_max_ps(t2, t1), exit);
    }
    const __m128 missed =
        _mm_or_ps(_mm_cmplt_ps(enter, _mm_setzero_ps()), _mm_cmpgt_ps(enter, exit));
    const int hits = ~_mm_movemask_ps(missed) & 0xf;
    alignas(16) float entered[4];
    alignas(16) float entryAxis[4];
    _mm_store_ps(entered, enter);
    _mm_store_ps(entryAxis, enterAxis);
    for (int left = hits; left != 0; left &= left - 1) {
        const int lane = __builtin_ctz(left);
        const int axis = static_cast<int>(entryAxis[lane]);
        distance[lane] = entered[lane];
        normal[lane] = axes_[axis] * (inverse[axis][lane] > 0.0f ? -1.0f : 1.0f);
    }
    return hits;
}
#endif

bool PlacedShape::RaycastMesh(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                              Vector3& normal) const {
    if (mesh_ == nullptr) {
        return false;
    }
    const Vector3 localDirection{Vector3::Dot(direction, axes_[0]) / scale_.x,
                                 Vector3::Dot(direction, axes_[1]) / scale_.y,
                                 Vector3::Dot(direction, axes_[2]) / scale_.z};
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
