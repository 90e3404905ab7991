#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/data/asset_source.h"

namespace engine {

// Asset files held in memory: for tools that generate scenes and for tests.
class MemoryAssetSource : public AssetSource {
public:
    void Set(std::string path, std::string text) { files_[std::move(path)] = std::move(text); }

    std::optional<std::string> Read(const std::string& path) const override;
    std::optional<std::uintmax_t> SizeOf(const std::string& path) const override;
    std::string DisplayPath(const std::string& path) const override { return path; }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace engine
