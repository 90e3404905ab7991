#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/asset_source.h"

namespace engine {

// Asset files under a folder on disk, normally the project's assets/.
class DirectoryAssetSource : public AssetSource {
public:
    explicit DirectoryAssetSource(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> Read(const std::string& path) const override;
    std::optional<std::uintmax_t> SizeOf(const std::string& path) const override;
    std::string DisplayPath(const std::string& path) const override;
    // Absolute, so the file is found whatever the working folder becomes.
    std::optional<std::string> FileOnDisk(const std::string& path) const override;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace engine
