/*
 * Splits a scene file's path into the nearest enclosing folder called "assets" and the path under
 * it, so "assets/scenes/game.json" gives "assets" and "scenes/game.json".
 */
#include "app/runner/scene_path.h"

namespace {

bool FindAssetsRoot(const std::filesystem::path& file, ScenePath& result) {
    for (std::filesystem::path folder = file.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (folder.filename() == "assets") {
            result.assetsRoot = folder;
            result.file = file.lexically_relative(folder).generic_string();
            return true;
        }
        // A root folder is its own parent, so without this stop an absolute path outside such a
        // folder would loop forever.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return false;
}

}  // namespace

ScenePath ScenePath::Of(const std::filesystem::path& given) {
    ScenePath result;
    const std::filesystem::path file = given.lexically_normal();
    if (FindAssetsRoot(file, result) ||
        FindAssetsRoot(std::filesystem::absolute(file).lexically_normal(), result)) {
        return result;
    }
    result.assetsRoot = file.parent_path();
    result.file = file.filename().generic_string();
    return result;
}
