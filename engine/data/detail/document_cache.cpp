/*
 * Reads and parses a file on its first use and answers later requests from memory; a file that
 * fails throws before it is stored.
 */
#include "engine/data/detail/document_cache.h"

#include <optional>

#include "engine/data/detail/json_reader.h"

namespace engine {

const nlohmann::json& DocumentCache::Load(const std::string& file,
                                          const SceneFileLocation& usedAt) {
    if (const auto cached = documents_.find(file); cached != documents_.end()) {
        return cached->second;
    }
    const std::optional<std::string> text = assets_.Read(file);
    if (!text) {
        // With no place that asked for the file, the message is pinned to the missing file itself.
        if (usedAt.file.empty()) {
            SceneFileError::Throw({DisplayPath(file), {}, {}, {}}, "there is no such file");
        }
        SceneFileError::Throw(
            usedAt, "expected the file " + DisplayPath(file) + ", but there is no such file");
    }
    std::string problem;
    std::optional<nlohmann::json> document = JsonReader::Parse(*text, problem);
    if (!document) {
        SceneFileError::Throw({DisplayPath(file), {}, {}, {}}, "expected valid JSON: " + problem);
    }
    // Map entries do not move when others are added, so a caller can keep this reference while
    // nested prefabs load more documents.
    return documents_.emplace(file, std::move(*document)).first->second;
}

}  // namespace engine
