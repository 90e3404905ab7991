#pragma once

#include "core/process/linear_interpolate_process.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Norvale::Core::Runtime::Process {

// Slides a transform along the world x axis at a fixed speed until it is
// within 0.2 of the end, then places it exactly on the end. The y and z it
// writes are those the transform had when the process was built. Reports
// through the transform, not through TimeUpdateCallback. Cancels once the
// transform is gone.
class TransformMoveXProcess : public LinearInterpolateProcess {
public:
    // Moves the transform's local x from `start` to `end` at `speed` units
    // a second.
    TransformMoveXProcess(engine::Handle<engine::Transform> transform, float start, float end,
                          float speed);

    // Prepares a new run; the speed keeps its magnitude and turns towards end.
    void SetInfo(float start, float end);
    // Starts the next run from where the transform stands now.
    void Reset();

    // Writes the value reached to the transform's local x and reports it.
    void TimedUpdate() override;

protected:
    engine::Handle<engine::Transform> transform_;

private:
    engine::Vector3 curPos_;
};

}  // namespace Norvale::Core::Runtime::Process
