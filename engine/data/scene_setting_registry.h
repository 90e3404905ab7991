#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/scene_file_error.h"

namespace engine {

class AssetSource;
class World;

// The settings a scene file may hold beside its objects, each read by the
// module that owns it, so the loader needs to know none of them. The table
// describes types, not a run: it is filled once at start-up and shared.
class SceneSettingRegistry {
public:
    // What building the scene does with a setting it read.
    using Apply = std::function<void(World&)>;
    // Checks the value (SceneFileError::Throw at `where` when it is bad) and
    // says what to apply. Called with null when the file leaves the setting
    // out, so every scene starts from the defaults of what it does not set.
    // A setting that names a file reads it from `assets`, the scene's own.
    using Reader = std::function<Apply(const nlohmann::json* value, const SceneFileLocation& where,
                                       const AssetSource& assets)>;

    struct Setting {
        std::string key;
        Reader read;
    };

    static SceneSettingRegistry& Instance();

    // A key already registered keeps its first reader, so registering a
    // module twice changes nothing.
    void Register(std::string key, Reader read);
    // In the order they were registered, which is the order they are read.
    const std::vector<Setting>& settings() const { return settings_; }
    bool Contains(std::string_view key) const;

private:
    std::vector<Setting> settings_;
};

}  // namespace engine
