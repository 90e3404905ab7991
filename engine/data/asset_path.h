#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Asset paths as designers write them: relative to the assets folder, with
// '/' between folders. Scene files and prefabs go without their extension
// ("prefabs/guard" is the file "prefabs/guard.json"); other files (pictures)
// keep theirs. No path may leave the assets folder.
class AssetPath {
public:
    // Whether `path` stays inside the assets folder; if not, `problem` says why.
    static bool Check(std::string_view path, std::string& problem);
    // The scene or prefab file the path names, or nullopt with `problem`
    // saying why the path is not acceptable.
    static std::optional<std::string> ToFile(std::string_view path, std::string& problem);
};

}  // namespace engine
