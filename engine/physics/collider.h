#pragma once

#include <cstdint>

#include "engine/physics/pose.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

// The base of every collider: a shape on its scene object, in the object's
// frame (position, rotation and scale of its transform apply), on the
// object's layer and with its tag. Enabled colliders of active objects are in
// the physics scene; a trigger collider reports overlaps to the behaviours of
// both objects instead of blocking anything.
//
// Changes to the transform, the layer, `isTrigger` or the shape reach the
// physics scene at the next synchronisation: before every query while
// automatic synchronisation is on, and at the physics stage of every frame.
class Collider : public Component {
public:
    using Component::SetEnabled;

    bool isTrigger = false;

    // The shape in the object's frame, as a query would see it now.
    virtual Shape LocalShape() const = 0;
    // The pose of the object's transform that shapes are placed at.
    Pose WorldPose() const;

protected:
    Collider() = default;
    Collider(const Collider& other);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    // What the physics scene last saw of this collider; its PhysicsWorld
    // proxy id, -1 while it is out.
    std::int64_t proxy_ = -1;
    std::uint64_t syncedTransformVersion_ = 0;
    int syncedLayer_ = 0;
    bool syncedTrigger_ = false;
    Shape syncedShape_;
};

}  // namespace engine
