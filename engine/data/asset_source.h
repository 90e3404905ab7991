#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Where scene files and prefabs are read from. Paths are relative to the
// assets folder, use '/' and have already been checked by AssetPath.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    // The whole file, or nullopt when there is none.
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    // The file's size in bytes, or nullopt when there is none, so a file too
    // large to take can be refused before it is read.
    virtual std::optional<std::uintmax_t> SizeOf(const std::string& path) const = 0;
    // How messages name the file, so a designer can find it.
    virtual std::string DisplayPath(const std::string& path) const = 0;
    // Where the file is on disk, for files the engine opens by name (pictures);
    // nullopt when these assets are not kept on disk.
    virtual std::optional<std::string> FileOnDisk(const std::string& path) const {
        (void)path;
        return std::nullopt;
    }
};

}  // namespace engine
