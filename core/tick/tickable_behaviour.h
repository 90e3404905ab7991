#pragma once

#include "core/tick/i_tickable.h"
#include "engine/scene/behaviour.h"

namespace Norvale::Core::Runtime::TickManager {

// A component ticked by the tick manager instead of its own every-frame
// callback: it joins when enabled and leaves when disabled (also before it is
// destroyed). Subclasses put their per-frame work in OnTickableUpdated, and
// share one group unless they override GetId.
class TickableBehaviour : public engine::Behaviour, public ITickable {
public:
    void OnTickableDisabled() override;
    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override { static_cast<void>(dt); }
    int GetId() override;

    void SetListIndex(int index) final { listIndex_ = index; }
    int GetListIndex() final { return listIndex_; }

protected:
    TickableBehaviour() = default;
    // A copy has joined nothing yet, whatever its original had.
    TickableBehaviour(const TickableBehaviour& other) : Behaviour(other) {}

    // Joins the tick manager; an error when no tick manager is awake.
    void OnEnable() override { OnTickableEnabled(); }
    // Leaves the tick manager.
    void OnDisable() override { OnTickableDisabled(); }

    bool isAdded = false;

private:
    int listIndex_ = -1;
};

}  // namespace Norvale::Core::Runtime::TickManager
