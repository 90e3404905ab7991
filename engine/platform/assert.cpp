/*
 * Builds one line of text from a failed check and its source position, and logs it before
 * aborting, since nothing runs after the abort.
 */
#include "engine/platform/assert.h"

#include <cstdlib>
#include <string>

#include "engine/platform/log.h"

namespace engine {

void AssertFailed(std::string_view expression, std::string_view message, std::string_view file,
                  int line) {
    std::string text = "assertion failed: ";
    text += expression;
    text += " (";
    text += message;
    text += ") at ";
    text += file;
    text += ":";
    text += std::to_string(line);
    Log::Error(text);
    std::abort();
}

}  // namespace engine
