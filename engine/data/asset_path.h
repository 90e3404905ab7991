#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Asset paths as designers write them: relative to the assets folder, with
// '/' between folders and no extension ("prefabs/guard" is the file
// "prefabs/guard.json"). They may not leave the assets folder.
class AssetPath {
public:
    // The file the path names, or nullopt with `problem` saying why the path
    // is not acceptable.
    static std::optional<std::string> ToFile(std::string_view path, std::string& problem);
};

}  // namespace engine
