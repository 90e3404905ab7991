#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses JSON text that comes from outside the program. Beyond the grammar
// it refuses nesting deeper than kMaxDepth, so no file can exhaust the stack
// of the code that walks the result, and repeated keys in one object, which
// would otherwise silently keep only the last value. Given a most of
// objects, it also stops at the first element past it in the top-level
// "objects" list of a scene or prefab file, so a file of millions of objects
// is refused before they are all held.
class JsonReader {
public:
    static constexpr int kMaxDepth = 64;

    struct Problem {
        // What is wrong and where; empty when the objects are too many.
        std::string text;
        // The read stopped at the top-level "objects" list's element past
        // the most it was given.
        bool tooManyObjects = false;
    };

    // The document, or nullopt with `problem` describing what is wrong.
    static std::optional<nlohmann::json> Parse(
        std::string_view text, Problem& problem,
        std::size_t maxObjects = std::numeric_limits<std::size_t>::max());
};

}  // namespace engine
