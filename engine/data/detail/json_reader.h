#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses JSON text that comes from outside the program. Beyond the grammar
// it refuses nesting deeper than kMaxDepth, so no file can exhaust the stack
// of the code that walks the result, and repeated keys in one object, which
// would otherwise silently keep only the last value.
class JsonReader {
public:
    static constexpr int kMaxDepth = 64;

    // The document, or nullopt with `problem` describing what is wrong and
    // where.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& problem);
    // `text` in double quotes with its control characters escaped as JSON
    // writes them ("\u0000"), so a NUL byte or a line break read from a file
    // cannot cut or split the one line a message takes.
    static std::string Quote(std::string_view text);
};

}  // namespace engine
