#pragma once

#include <memory>

#include "engine/math/color.h"

namespace Norvale::Core::Runtime::Process {

// Something whose colour a fade drives, such as a UI graphic or a sprite
// renderer. An adapter over a scene component reports IsAlive false once the
// component is destroyed, so a fade can stop instead of writing to nothing.
class IColorTarget {
public:
    virtual ~IColorTarget();
    // False once the component the target stands for has been destroyed.
    virtual bool IsAlive() const = 0;
    // The colour the target shows now.
    virtual engine::Color GetColor() const = 0;
    // Shows `color` from now on.
    virtual void SetColor(engine::Color color) = 0;

protected:
    IColorTarget() = default;
    // Copyable so that adapters may be.
    IColorTarget(const IColorTarget&) = default;
    // Assignable for the same reason.
    IColorTarget& operator=(const IColorTarget&) = default;
};

// An empty pointer counts as a vanished target.
inline bool Exists(const std::shared_ptr<IColorTarget>& target) {
    return target != nullptr && target->IsAlive();
}

}  // namespace Norvale::Core::Runtime::Process
