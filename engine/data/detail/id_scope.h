#pragma once

#include <string>
#include <string_view>

namespace engine {

// Turns the ids one file writes into the ids of the table its objects join.
// A scene file's ids stay as they are. Inside a prefab instance the prefab's
// root takes the instance's id and every other object is named after it:
// with root "guard" and instance "g1", "guard/fov" and "fov" both become
// "g1/fov".
class IdScope {
public:
    IdScope() = default;
    IdScope(std::string rootId, std::string instanceId)
        : rootId_(std::move(rootId)), instanceId_(std::move(instanceId)) {}

    std::string Map(std::string_view written) const {
        if (instanceId_.empty()) {
            return std::string(written);
        }
        if (written == rootId_) {
            return instanceId_;
        }
        if (written.starts_with(rootId_) && written.size() > rootId_.size() &&
            written[rootId_.size()] == '/') {
            return instanceId_ + std::string(written.substr(rootId_.size()));
        }
        return instanceId_ + "/" + std::string(written);
    }

private:
    std::string rootId_;
    std::string instanceId_;
};

}  // namespace engine
