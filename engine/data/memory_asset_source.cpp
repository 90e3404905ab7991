/*
 * Looks files up in a map by their exact path string; an unknown path gives nullopt, while an
 * empty file gives an empty string and size 0.
 */
#include "engine/data/memory_asset_source.h"

namespace engine {

std::optional<std::string> MemoryAssetSource::Read(const std::string& path) const {
    const auto file = files_.find(path);
    if (file == files_.end()) {
        return std::nullopt;
    }
    return file->second;
}

std::optional<std::uintmax_t> MemoryAssetSource::SizeOf(const std::string& path) const {
    const auto file = files_.find(path);
    if (file == files_.end()) {
        return std::nullopt;
    }
    return file->second.size();
}

}  // namespace engine
