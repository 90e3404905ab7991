#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/data/asset_source.h"
#include "engine/data/loaded_scene.h"
#include "engine/data/prepared_scene.h"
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
    // Reads and checks `file` as Load does, building nothing, for a caller
    // that builds the same scene many times; null, with the one error line
    // logged and handed to the caller, when it has a problem.
    std::shared_ptr<const PreparedScene> Prepare(const std::string& file,
                                                 SceneFileError& error) const;
    // Builds a prepared scene into the current world, as Load builds its file.
    static LoadedScene Build(const PreparedScene& scene);

    // Builds the prefab `file` ("levels/level_05.json") anew as a template,
    // checked with every prefab it uses as a scene using it would be, and
    // makes it the world's template of that file: later loads reuse it. The
    // template built of the file before is left as it is, for whoever holds
    // it to let go of. The new template's root, or nullptr with the one error
    // line logged and handed to the caller, and nothing built.
    SceneObject* LoadTemplate(const std::string& file, SceneFileError& error) const;
    // The prefab file the current world last built the template whose root
    // is `root` from, or empty when `root` is no such template's root.
    static std::string TemplateFile(const SceneObject& root);

private:
    const AssetSource& assets_;
};

}  // namespace engine
