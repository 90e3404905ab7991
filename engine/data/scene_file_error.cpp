/*
 * Joins a location and a problem into one message, skipping the location parts that are empty.
 */
#include "engine/data/scene_file_error.h"

#include "engine/platform/quoted_text.h"

namespace engine {

std::string SceneFileError::Text() const {
    std::string text = where.file;
    // Whichever part comes first follows a colon, later ones a comma: object and field alone give
    // `file: object "a", field "b": problem`.
    std::string separator = ": ";
    const auto part = [&](const char* what, const std::string& name) {
        if (!name.empty()) {
            text += separator + what + " " + QuotedText::Quote(name);
            separator = ", ";
        }
    };
    part("object", where.object);
    part("component", where.component);
    part("field", where.field);
    return text + ": " + problem;
}

}  // namespace engine
