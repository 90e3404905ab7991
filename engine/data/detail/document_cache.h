#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/asset_source.h"
#include "engine/data/scene_file_error.h"

namespace engine {

// The parsed files of one load, each read once however often it is used.
class DocumentCache {
public:
    explicit DocumentCache(const AssetSource& assets) : assets_(assets) {}

    // The document in `file`. Throws SceneFileError naming `usedAt` (or the
    // file itself, when `usedAt` names no file) when the file does not exist,
    // and naming the file when it is past SceneFileLimits' size or objects or
    // is not valid JSON.
    const nlohmann::json& Load(const std::string& file, const SceneFileLocation& usedAt);

    std::string DisplayPath(const std::string& file) const { return assets_.DisplayPath(file); }
    const AssetSource& source() const { return assets_; }

private:
    const AssetSource& assets_;
    std::map<std::string, nlohmann::json> documents_;
};

}  // namespace engine
