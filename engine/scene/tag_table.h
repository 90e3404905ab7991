#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The tags scene objects may carry: the engine's own ("Untagged",
// "MainCamera", ...) and those a game adds when it registers its types. Code
// compares tags by name, so a tag outside the table in a scene file is a typo
// that would make an object invisible to every such comparison; the loader
// refuses it. Like the type tables, one for the whole program.
class TagTable {
public:
    // Adding a tag the table holds changes nothing.
    static void Add(std::string_view tag);
    static bool Contains(std::string_view tag);
    // Built-in tags first, then the added ones in the order they came.
    static const std::vector<std::string>& tags();

private:
    static std::vector<std::string>& Tags();
};

}  // namespace engine
