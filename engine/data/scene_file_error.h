#pragma once

#include <string>
#include <utility>

namespace engine {

// Where in the scene data something is: the file, and as far as known the
// object (its id, or "#3" for the fourth object of a list when it has none),
// the component type and the field ("pools[1].Capacity").
struct SceneFileLocation {
    std::string file;
    std::string object;
    std::string component;
    std::string field;
};

// The one error a bad scene file gets: where, and what was expected there.
struct SceneFileError {
    SceneFileLocation where;
    std::string problem;

    // One line: `scenes/game.json: object "guard", component "Enemy", field
    // "speed": expected a number, found "fast"`.
    std::string Text() const;

    // Reading a file stops at its first problem; the reader's entry point
    // catches this and nothing else sees it.
    [[noreturn]] static void Throw(const SceneFileLocation& where, std::string problem) {
        throw SceneFileError{where, std::move(problem)};
    }
};

}  // namespace engine
