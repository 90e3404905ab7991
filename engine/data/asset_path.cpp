/*
 * Checks a path as text alone, stopping at the first problem, and turns accepted scene and prefab
 * paths into file names. ToFile runs Check first, so a name it returns has passed every rule.
 */
#include "engine/data/asset_path.h"

#include <algorithm>

#include "engine/platform/quoted_text.h"

namespace engine {

bool AssetPath::Check(std::string_view path, std::string& problem) {
    const std::string quoted = QuotedText::Quote(path);
    if (path.empty()) {
        problem = "expected an asset path, found an empty one";
        return false;
    }
    if (path.front() == '/') {
        problem = "expected a path inside assets/, found the absolute path " + quoted;
        return false;
    }
    for (const char c : path) {
        // The cast keeps bytes of 0x80 and up, as in UTF-8 names, from counting as negative and so
        // as control characters.
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) {
            problem = "expected a path with '/' between folders and no drive, found " + quoted;
            return false;
        }
    }
    std::size_t start = 0;
    // The <= catches a trailing slash: for "a/" start reaches 2, the size, and the last segment is
    // empty.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            problem =
                "expected a path inside assets/ without empty, '.' or '..' parts, found " + quoted;
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::string> AssetPath::ToFile(std::string_view path, std::string& problem) {
    if (!Check(path, problem)) {
        return std::nullopt;
    }
    std::string file(path);
    if (!file.ends_with(".json")) {
        file += ".json";
    }
    return file;
}

}  // namespace engine
