/*
 * Looks paths up in an in-memory layer first and in the assets directory second, so a test
 * replaces a single file and the rest stays as shipped; paths for display or on disk come from the
 * directory alone.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/data/asset_source.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/memory_asset_source.h"

// The project's own assets/ folder with test files laid over it, so a test
// scene written in the test uses the shipped prefabs unchanged.
class ProjectAssets : public engine::AssetSource {
public:
    ProjectAssets() : shipped_(Root()) {}

    void Set(std::string path, std::string text) { extra_.Set(std::move(path), std::move(text)); }

    std::optional<std::string> Read(const std::string& path) const override {
        // The optional is tested, not the text in it, so an overlay that holds empty text still
        // hides the shipped file.
        std::optional<std::string> text = extra_.Read(path);
        return text ? text : shipped_.Read(path);
    }
    std::optional<std::uintmax_t> SizeOf(const std::string& path) const override {
        std::optional<std::uintmax_t> size = extra_.SizeOf(path);
        return size ? size : shipped_.SizeOf(path);
    }
    std::string DisplayPath(const std::string& path) const override {
        return shipped_.DisplayPath(path);
    }
    std::optional<std::string> FileOnDisk(const std::string& path) const override {
        return shipped_.FileOnDisk(path);
    }

private:
    static std::string Root() {
        // getenv gives null for an unset variable; the path is then ./assets under the working
        // directory.
        const char* source = std::getenv("PROJECT_SOURCE_DIR");
        return std::string(source ? source : ".") + "/assets";
    }

    engine::MemoryAssetSource extra_;
    engine::DirectoryAssetSource shipped_;
};
