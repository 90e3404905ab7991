#pragma once

#include <optional>
#include <string>

#include "engine/data/asset_source.h"
#include "engine/data/loaded_scene.h"
#include "engine/data/scene_file_error.h"

namespace engine {

// Loads scene files into the current world, all or nothing: the file and
// every prefab it uses are read and checked first, and only a scene without
// any problem is built. A problem is written to the log as one error line
// naming the file, object, component and field, and nothing is built.
class SceneLoader {
public:
    explicit SceneLoader(const AssetSource& assets) : assets_(assets) {}

    // `file` is a path under the assets ("scenes/game.json"). The new objects
    // join the active scene and wake together once all exist.
    std::optional<LoadedScene> Load(const std::string& file) const;
    // As above, also handing the problem to the caller.
    std::optional<LoadedScene> Load(const std::string& file, SceneFileError& error) const;

private:
    const AssetSource& assets_;
};

}  // namespace engine
