#pragma once

#include "core/process/process.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Norvale::Core::Runtime::Process {

// Moves a transform in world space along a straight line at a fixed speed,
// ending on the end point. Built empty and configured with SetInfo, which is
// also the only thing that restarts it: launched again without it, it ends
// at once. Pause has no effect. Cancels once the transform is gone.
class TranformInterpolateProcess : public Process {
public:
    TranformInterpolateProcess() = default;

    // Speed in scene units per second; must be positive, and the two points
    // apart.
    void SetInfo(engine::Handle<engine::Transform> _transform, engine::Vector3 _startPosition,
                 engine::Vector3 _endPosition, float _speed);

    // Free for the caller's use; the process never reads or writes it.
    engine::Vector3 CurrentPosition;

    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnBegin() override;
    void OnTerminate() override;

private:
    engine::Handle<engine::Transform> movetransform_;
    engine::Vector3 startPos_;
    engine::Vector3 endPos_;
    float speed_ = 0.0f;
    float timer_ = 0.0f;
    float journeyLength_ = 0.0f;
};

}  // namespace Norvale::Core::Runtime::Process
