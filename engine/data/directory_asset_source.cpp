/*
 * Serves asset files from a root folder by joining each path to it. Read and SizeOf answer for
 * regular files and return nullopt on failure, while the two path methods only build text and do
 * not check that the file exists.
 */
#include "engine/data/directory_asset_source.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

std::optional<std::string> DirectoryAssetSource::Read(const std::string& path) const {
    const std::filesystem::path file = root_ / path;
    std::error_code error;
    // The error_code overload turns a failed lookup into nullopt instead of an exception.
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::uintmax_t> DirectoryAssetSource::SizeOf(const std::string& path) const {
    const std::filesystem::path file = root_ / path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    return size;
}

std::optional<std::string> DirectoryAssetSource::FileOnDisk(const std::string& path) const {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(root_ / path, error);
    if (error) {
        return std::nullopt;
    }
    // Folds "." and ".." by text alone, without following links: "a/../b.json" becomes "b.json"
    // under the root.
    return file.lexically_normal().generic_string();
}

std::string DirectoryAssetSource::DisplayPath(const std::string& path) const {
    return (root_ / path).generic_string();
}

}  // namespace engine
