#pragma once

#include <unordered_map>
#include <vector>

#include "core/singleton/singleton.h"
#include "core/singleton/singleton_attribute.h"
#include "core/tick/i_tickable.h"

namespace Norvale::Core::Runtime::TickManager {

// One per-frame callback shared by many components: members register here
// and are ticked group by group, groups in the order they were first created
// and members in the order they were added. It runs before components at the
// default execution order and survives scene loads.
//
// Members are not owned: each must leave (RemoveTickable) before it is
// destroyed, which TickableBehaviour does on disable.
class TickManager : public Singleton::Singleton<TickManager> {
public:
    // Registers the component for scene files.
    static void Register();

    static constexpr Runtime::Singleton::SingletonAttribute singletonAttribute{"UpdateManager",
                                                                               true};
    static constexpr int kExecutionOrder = -4997;

    using TickableGroups = std::unordered_map<int, std::vector<ITickable*>>;

    void Init() override;

    // Adding a member twice ticks it twice per frame.
    void AddTickable(ITickable* tickable);
    // Removes the first occurrence from the member's group; later members
    // move up and keep their stale list index.
    void RemoveTickable(ITickable* tickable);

    // The members by group id.
    const TickableGroups& TickableDict() const { return tickableDict_; }
    // Kept for games that want a flat list of their own; the manager neither
    // fills nor reads it.
    const std::vector<ITickable*>& TickableList() const { return tickableList_; }

    int ExecutionOrder() const override { return kExecutionOrder; }

protected:
    // Ticks every member with the frame's delta time, group by group.
    void Update() override;

private:
    TickableGroups tickableDict_;
    std::vector<ITickable*> tickableList_;
    std::vector<int> keyList_;
};

}  // namespace Norvale::Core::Runtime::TickManager
