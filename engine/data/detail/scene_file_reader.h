#pragma once

#include <optional>
#include <string>

#include "engine/data/asset_source.h"
#include "engine/data/detail/scene_description.h"
#include "engine/data/scene_file_error.h"

namespace engine {

// Reads a scene file and every prefab it uses, and checks all of it against
// the registered component types, without touching any world. A file that is
// not valid in any way yields exactly one error and no description.
class SceneFileReader {
public:
    explicit SceneFileReader(const AssetSource& assets) : assets_(assets) {}

    // `file` is a path under the assets ("scenes/game.json").
    std::optional<SceneDescription> Read(const std::string& file, SceneFileError& error) const;
    // The prefab file `prefab` ("levels/level_05.json") alone, as a scene
    // that names it as an asset would have it: a description with no scene
    // objects whose templates are the prefab and every prefab it uses.
    std::optional<SceneDescription> ReadTemplate(const std::string& prefab,
                                                 SceneFileError& error) const;

private:
    SceneDescription ReadOrThrow(const std::string& file) const;
    SceneDescription ReadTemplateOrThrow(const std::string& prefab) const;

    const AssetSource& assets_;
};

}  // namespace engine
