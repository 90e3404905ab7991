/*
 * Hands out parsed files, reading and parsing a file only on its first use. Size is checked before
 * reading, and the object limit while parsing, so an oversized file is refused early. Nothing is
 * stored for a file that fails, as each failure throws before the insert.
 */
#include "engine/data/detail/document_cache.h"

#include <optional>

#include "engine/data/detail/json_reader.h"
#include "engine/data/detail/object_reader.h"
#include "engine/data/scene_file_limits.h"

namespace engine {

const nlohmann::json& DocumentCache::Load(const std::string& file,
                                          const SceneFileLocation& usedAt) {
    if (const auto cached = documents_.find(file); cached != documents_.end()) {
        return cached->second;
    }
    const SceneFileLocation whole{DisplayPath(file), {}, {}, {}};
    const std::optional<std::uintmax_t> size = assets_.SizeOf(file);
    if (size && *size > SceneFileLimits::kMaxFileBytes) {
        SceneFileError::Throw(
            whole, "expected a file of at most " +
                       std::to_string(SceneFileLimits::kMaxFileBytes / SceneFileLimits::kMebibyte) +
                       " MiB, found one of " + std::to_string(*size) + " bytes");
    }
    // No size means no file, so a missing file and a failed read end in the same error.
    const std::optional<std::string> text = size ? assets_.Read(file) : std::nullopt;
    if (!text) {
        if (usedAt.file.empty()) {
            SceneFileError::Throw(whole, "there is no such file");
        }
        SceneFileError::Throw(
            usedAt, "expected the file " + DisplayPath(file) + ", but there is no such file");
    }
    JsonReader::Problem problem;
    std::optional<nlohmann::json> document =
        JsonReader::Parse(*text, problem, SceneFileLimits::kMaxObjects);
    if (problem.tooManyObjects) {
        // The limit also serves as the label: counting from 0, it is the index of the first object
        // too many.
        SceneFileError::Throw(
            {whole.file, "#" + std::to_string(SceneFileLimits::kMaxObjects), {}, {}},
            ObjectReader::TooManyObjects());
    }
    if (!document) {
        SceneFileError::Throw(whole, "expected valid JSON: " + problem.text);
    }
    // Map entries do not move when others are added, so references returned earlier stay valid
    // while prefabs load more files.
    return documents_.emplace(file, std::move(*document)).first->second;
}

}  // namespace engine
