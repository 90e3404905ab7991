#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

// Position, rotation and scale of a scene object, relative to its parent,
// and the place of the object in the hierarchy. World matrices are cached and
// recomputed only after something above or at this transform moved, since
// physics reads them constantly.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = delete;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // World scale, exact without rotated non-uniform scale in the parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    // Heading of forward() seen from above in degrees, [0, 360): 0 faces +z,
    // 90 faces +x.
    float yaw() const;
    // Turns forward() towards a world point, keeping up() near `worldUp`.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Directions are rotated only; vectors are rotated and scaled.
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;
    // Changes whenever the world pose of this transform changes (its own
    // values, a parent's, or its place in the hierarchy), so a subsystem can
    // keep a copy and compare.
    std::uint64_t worldVersion() const { return worldVersion_; }

    Transform* parent() const { return parent_; }
    // With `worldPositionStays` the world pose is kept and the local values
    // change; without it the local values are kept. A null parent makes a
    // root. Parenting under a descendant, across a template and a scene
    // object, or under something being destroyed, is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    Transform* root() const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    // The first direct child with this name, or nullptr.
    Transform* Find(std::string_view childName) const;

private:
    friend class ObjectCopier;
    friend class SceneObject;
    friend class World;

    void MarkDirty();
    void Recompute() const;
    void AttachTo(Transform* parent);
    void Detach();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable Quaternion worldRotation_;
    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;
    std::uint64_t worldVersion_ = 0;
};

}  // namespace engine
