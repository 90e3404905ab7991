#include "core/tick/tick_manager.h"

#include <algorithm>
#include <string>

#include "core/utils/i_list_extensions.h"
#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"

namespace Norvale::Core::Runtime::TickManager {
namespace {

// Sized once so that registering members does not grow the tables in
// ordinary use and the pass never allocates.
constexpr std::size_t kTableCapacity = 1000;
constexpr std::size_t kGroupCapacity = 500;

}  // namespace

void TickManager::Register() {
    engine::RegisterComponent<TickManager>("TickManager");
}

void TickManager::Init() {
    keyList_.reserve(kTableCapacity);
    tickableDict_.reserve(kTableCapacity);
    tickableList_.reserve(kTableCapacity);
}

void TickManager::AddTickable(ITickable* tickable) {
    const int id = tickable->GetId();
    auto group = tickableDict_.find(id);
    if (group == tickableDict_.end()) {
        group = tickableDict_.emplace(id, std::vector<ITickable*>()).first;
        group->second.reserve(kGroupCapacity);
        keyList_.push_back(id);
    }
    group->second.push_back(tickable);
    tickable->SetListIndex(static_cast<int>(group->second.size()) - 1);
}

void TickManager::RemoveTickable(ITickable* tickable) {
    const int id = tickable->GetId();
    const auto group = tickableDict_.find(id);
    if (group == tickableDict_.end()) {
        engine::Log::Error("Cannot remove a tickable: no group was ever registered for id " +
                           std::to_string(id));
        return;
    }
    std::vector<ITickable*>& members = group->second;
    const auto found = std::find(members.begin(), members.end(), tickable);
    if (found != members.end()) {
        members.erase(found);
    }
}

// Counts are read again before every step: members that join during the pass
// are reached in it when their group is the current one or a later one, and a
// member that leaves makes the one behind it miss this frame.
void TickManager::Update() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < keyList_.size(); ++i) {
        const auto group = tickableDict_.find(keyList_[i]);
        const std::vector<ITickable*>* members =
            group == tickableDict_.end() ? nullptr : &group->second;
        if (Utils::IListExtensions::IsNullOrEmpty(members)) {
            continue;
        }
        for (std::size_t j = 0; j < members->size(); ++j) {
            (*members)[j]->OnTickableUpdated(dt);
        }
    }
}

}  // namespace Norvale::Core::Runtime::TickManager
