#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/player_profile.h"

// The saved form of a PlayerProfile: one JSON object with the record's own
// field names and a "format" number,
//
//   { "format": 1, "Level": 3, "FurthestLevel": 3, "WonLevels": [0, 1, 2],
//     "Settings": { "Sound": true, "Vibration": false } }
//
// Every field must be there with its type; keys this version does not know
// are skipped, so a later version of the same format can add one. A profile
// comes from the player's disk or browser, so anything at all may be in it:
// the reader takes no input on trust and never throws.
class ProfileJson {
public:
    static constexpr int kFormat = 1;
    // Far more than any profile holds; a bigger file is refused unread.
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    // Levels beyond this are refused, so counting on from a saved level can
    // never overflow.
    static constexpr int kMaxLevel = 1000000;

    // Levels outside 0 to kMaxLevel are written as the nearest end, so what
    // is written is always read back.
    static std::string Write(const PlayerProfile& profile);
    // The profile in `text`, or nullopt with `problem` saying what is wrong
    // in words that follow the file's name ("cut short at byte 40").
    static std::optional<PlayerProfile> Read(std::string_view text, std::string& problem);
};
