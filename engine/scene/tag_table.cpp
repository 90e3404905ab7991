/*
 * Answers tag queries by linear, case-sensitive search of one program-wide list.
 */
#include "engine/scene/tag_table.h"

#include <algorithm>

namespace engine {

// Built on first use, so code that registers tags during static initialisation already finds the
// built-in ones in place.
std::vector<std::string>& TagTable::Tags() {
    static std::vector<std::string> tags = {"Untagged",   "Respawn",    "Finish",
                                            "EditorOnly", "MainCamera", "GameController"};
    return tags;
}

void TagTable::Add(std::string_view tag) {
    if (!Contains(tag)) {
        Tags().emplace_back(tag);
    }
}

bool TagTable::Contains(std::string_view tag) {
    const std::vector<std::string>& table = Tags();
    return std::find(table.begin(), table.end(), tag) != table.end();
}

const std::vector<std::string>& TagTable::tags() {
    return Tags();
}

}  // namespace engine
