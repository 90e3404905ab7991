// libFuzzer over the saved profile's reader: each input is a profile.json as
// the game finds it on a player's disk or in a browser. Any crash or
// sanitizer report is a finding, and so is a profile accepted that breaks
// what the game relies on (levels from 0 to the most it reads, the levels
// won in increasing order, each once) or that does not read back the same
// once written. A refused profile must say what is wrong.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/profile_json.h"

namespace {

bool InRange(int level) {
    return level >= 0 && level <= ProfileJson::kMaxLevel;
}

bool Holds(const PlayerProfile& profile) {
    if (!InRange(profile.Level) || !InRange(profile.FurthestLevel)) {
        return false;
    }
    for (std::size_t i = 0; i < profile.WonLevels.size(); ++i) {
        if (!InRange(profile.WonLevels[i]) ||
            (i > 0 && profile.WonLevels[i] <= profile.WonLevels[i - 1])) {
            return false;
        }
    }
    std::string problem;
    const std::optional<PlayerProfile> again =
        ProfileJson::Read(ProfileJson::Write(profile), problem);
    return again && *again == profile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const std::optional<PlayerProfile> profile =
        ProfileJson::Read(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (profile ? !Holds(*profile) : problem.empty()) {
        std::abort();
    }
    return 0;
}
