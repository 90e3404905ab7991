#pragma once

#include <filesystem>
#include <string>

// Splits the path of a scene file into the assets folder it belongs to and
// its path inside it, since prefabs and assets are named relative to that
// folder: the nearest enclosing folder called "assets", or else the folder
// that holds the file.
struct ScenePath {
    std::filesystem::path assetsRoot;
    std::string file;

    static ScenePath Of(const std::filesystem::path& given);
    // Why the path as given cannot be a scene file ("d.json: is a folder,
    // not a scene file"), or empty when it can. The path is taken as it is:
    // nothing is added to it.
    static std::string Problem(const std::filesystem::path& given);
};
