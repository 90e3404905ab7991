/*
 * Finds a scene file's assets folder by walking up its path, and separately checks on disk that a
 * path can be a scene file. Splitting works on the path's text and, for a relative one, the
 * current folder, so the file need not exist.
 */
#include "app/session/scene_path.h"

#include <system_error>

namespace {

bool FindAssetsRoot(const std::filesystem::path& file, ScenePath& result) {
    for (std::filesystem::path folder = file.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (folder.filename() == "assets") {
            result.assetsRoot = folder;
            result.file = file.lexically_relative(folder).generic_string();
            return true;
        }
        // A root folder is its own parent, so an absolute path would loop here forever.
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
    // "assets/scenes/a.json" splits as given; "a.json" run from inside assets/scenes finds its
    // root only once made absolute.
    if (FindAssetsRoot(file, result) ||
        FindAssetsRoot(std::filesystem::absolute(file).lexically_normal(), result)) {
        return result;
    }
    result.assetsRoot = file.parent_path();
    result.file = file.filename().generic_string();
    return result;
}

std::string ScenePath::Problem(const std::filesystem::path& given) {
    const std::string shown = given.generic_string();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(given, error);
    if (!std::filesystem::exists(status)) {
        return shown + ": there is no such file";
    }
    if (std::filesystem::is_directory(status)) {
        return shown + ": is a folder, not a scene file";
    }
    if (!std::filesystem::is_regular_file(status)) {
        return shown + ": is not a regular file";
    }
    if (given.extension() != ".json") {
        return shown + ": expected a scene file ending in .json";
    }
    return {};
}
