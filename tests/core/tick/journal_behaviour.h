#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Norvale::Core::Runtime::TickManager::test {

using Journal = std::vector<std::string>;

// A component with its own every-frame callback, which writes `entry` to the
// journal, to set the tick manager's pass beside.
class JournalBehaviour : public engine::Behaviour {
public:
    JournalBehaviour(Journal* journal, std::string entry)
        : journal_(journal), entry_(std::move(entry)) {}

protected:
    void Update() override { journal_->push_back(entry_); }

private:
    Journal* journal_;
    std::string entry_;
};

}  // namespace Norvale::Core::Runtime::TickManager::test
