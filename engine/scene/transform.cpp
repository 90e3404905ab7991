/*
 * Keeps an object's local pose and parent link, and works out its world pose from them when
 * someone asks. The local setters store values and call MarkDirty, which flags the subtree; the
 * next read of a matrix or rotation runs Recompute, which brings dirty parents up to date before
 * clearing its own flag. World setters convert into the parent's space and end in a local setter.
 * A clean transform thus has only clean ancestors, and code that writes the local fields or
 * relinks parents directly has to call MarkDirty afterwards.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Gives 0 instead of infinity when the divisor is about zero, so a flattened axis stays flat: 6 by
// 3 is 2, 6 by 0 is 0.
float SafeDivide(float value, float by) {
    return std::fabs(by) > Mathf::kEpsilon ? value / by : 0.0f;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkDirty();
}

// Sets both values under one MarkDirty, so worldVersion_ rises once for the whole move.
void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    localPosition_ = position;
    localRotation_ = rotation;
    MarkDirty();
}

Vector3 Transform::position() const {
    const Matrix4x4& matrix = localToWorldMatrix();
    return {matrix.m[12], matrix.m[13], matrix.m[14]};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    if (dirty_) {
        Recompute();
    }
    return worldRotation_;
}

// World rotation is parent times local, so the parent's inverse goes on the left. With the parent
// turned 90 degrees about y and 120 wanted, the local turn is 30.
void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (parent_) {
        SetLocalPositionAndRotation(parent_->InverseTransformPoint(position),
                                    Quaternion::Inverse(parent_->rotation()) * rotation);
    } else {
        SetLocalPositionAndRotation(position, rotation);
    }
}

// Not cached: each call multiplies the local scales up to the root. It does not read the world
// matrix, so worldToLocalMatrix can use it when that matrix has no inverse.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

float Transform::yaw() const {
    const Vector3 facing = forward();
    // x comes first so that +z gives 0 and +x gives 90. Facing -x gives -90, which the next line
    // turns into 270.
    const float degrees = std::atan2(facing.x, facing.z) * Mathf::kRad2Deg;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    // Compares squared lengths to save a root. A target at this very position has no direction, so
    // the rotation stays as it was.
    if (direction.SqrMagnitude() > Mathf::kEpsilon * Mathf::kEpsilon) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

// The reference points at the cache, so a later move and read overwrite what it shows; copy the
// matrix to keep an old pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Recompute();
    }
    return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    if (dirty_) {
        Recompute();
    }
    // The inverse has a flag of its own because many transforms are only read forwards; it is
    // computed at the first request after a Recompute.
    if (inverseDirty_) {
        // A zero scale makes the matrix singular; undo the parts that can be
        // undone instead of returning the zero matrix.
        const Vector3 scale = lossyScale();
        const Vector3 inverseScale{SafeDivide(1.0f, scale.x), SafeDivide(1.0f, scale.y),
                                   SafeDivide(1.0f, scale.z)};
        const bool singular =
            inverseScale.x == 0.0f || inverseScale.y == 0.0f || inverseScale.z == 0.0f;
        // Undoes translation, then rotation, then scale, the reverse of how TRS applies them. With
        // scale (2, 0, 1) the inverse scale is (0.5, 0, 1), so each point lands at local y = 0
        // while x and z still convert.
        worldToLocal_ = singular ? Matrix4x4::Scale(inverseScale) *
                                       Matrix4x4::Rotate(Quaternion::Inverse(worldRotation_)) *
                                       Matrix4x4::Translate(-position())
                                 : localToWorld_.Inverse();
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject& self = *sceneObject();
    // Nothing changes for the same parent or for an object on its way out, and no error is logged.
    // The checks below also come before any change, so a refused call leaves the hierarchy whole.
    if (parent == parent_ || self.IsBeingDestroyed()) {
        return;
    }
    if (parent) {
        SceneObject& target = *parent->sceneObject();
        if (parent == this || parent->IsChildOf(*this)) {
            Log::Error("Cannot make '" + self.name() + "' a child of its own descendant '" +
                       target.name() + "'");
            return;
        }
        if (target.isTemplate() != self.isTemplate()) {
            Log::Error("Cannot parent '" + self.name() + "' to '" + target.name() +
                       "': templates and scene objects do not mix");
            return;
        }
        if (target.IsBeingDestroyed()) {
            Log::Error("Cannot parent '" + self.name() + "' to '" + target.name() +
                       "': it is being destroyed");
            return;
        }
    }
    // The world pose has to be read before Detach, while the old parents still count. Reading it
    // also cleans this transform, so the MarkDirty that follows the relinking reaches the children
    // instead of stopping here.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    AttachTo(parent);
    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
        // Written straight to the field, as SetPositionAndRotation marks the transform dirty right
        // after. World scale 6 under a parent of scale 2 gives local scale 3.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x),
                       SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        SetPositionAndRotation(worldPosition, worldRotation);
    }
    // Needed when the local values are kept: no setter has run then, but the new parent changes
    // the world pose.
    MarkDirty();
    self.world().OnParentChanged(self);
}

Transform* Transform::GetChild(int index) const {
    ENGINE_ASSERT(index >= 0 && index < childCount(), "Transform child index out of range");
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::root() const {
    const Transform* top = this;
    while (top->parent_) {
        top = top->parent_;
    }
    return const_cast<Transform*>(top);
}

// The walk starts at this transform itself, so a transform counts as its own child here. It ends
// at the root, which relies on SetParent refusing cycles.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* step = this; step; step = step->parent_) {
        if (step == &ancestor) {
            return true;
        }
    }
    return false;
}

// A root always gives 0, so the result does not tell roots apart.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto found = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(found - parent_->children_.begin());
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->sceneObject()->name() == childName) {
            return child;
        }
    }
    return nullptr;
}

void Transform::MarkDirty() {
    // A dirty transform's descendants are dirty already: they can only be
    // recomputed after it. So the walk stops at the first dirty one.
    ++worldVersion_;
    if (dirty_) {
        return;
    }
    dirty_ = true;
    inverseDirty_ = true;
    for (Transform* child : children_) {
        child->MarkDirty();
    }
}

// Const because it fills only the mutable caches. Asking the parent through its accessors
// recomputes it first if it is dirty, and so on up the chain.
void Transform::Recompute() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->localToWorldMatrix() * local;
        // Rotation is multiplied up separately, since a matrix that also holds scale does not give
        // it back directly.
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
    inverseDirty_ = true;
}

// Only links the two sides, adding this transform as the last sibling. It neither marks anything
// dirty nor removes an earlier parent's entry, so Detach has to come first.
void Transform::AttachTo(Transform* parent) {
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
}

void Transform::Detach() {
    if (parent_) {
        // Keeps the order of the remaining siblings, whose indices close up: taking B out of A, B,
        // C moves C from 2 to 1.
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

}  // namespace engine
