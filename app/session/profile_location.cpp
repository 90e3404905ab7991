#include "app/session/profile_location.h"

#include <cstdlib>

namespace {

constexpr const char* kGameFolder = "stealth-route";
constexpr const char* kFile = "profile.json";

// A variable that names an absolute path; a relative one is meant to be
// ignored, as if it were not set.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> ProfileLocation::Default() {
    if (const std::optional<std::filesystem::path> data = AbsolutePathIn("XDG_DATA_HOME")) {
        return *data / kGameFolder / kFile;
    }
    if (const std::optional<std::filesystem::path> home = AbsolutePathIn("HOME")) {
        return *home / ".local" / "share" / kGameFolder / kFile;
    }
    return std::nullopt;
}
