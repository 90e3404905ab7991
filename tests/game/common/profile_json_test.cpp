/*
 * Checks the player profile's JSON form in both directions. Good profiles are written and read
 * back, or read from text laid out by hand, and compared by value. Bad ones are mostly made by
 * taking a valid written profile and replacing one piece of it, so that a single fault is left;
 * each must give no profile and an exact description of the problem.
 */
#include "game/common/profile_json.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// The values differ from one another, and the bad cases below search for them as text, such as
// "Level": 7 and "Sound": false, so changing one here means changing those too. The levels won are
// sorted and without repeats, because reading tidies them and the round trip compares for
// equality.
PlayerProfile Played() {
    PlayerProfile profile;
    profile.Level = 7;
    profile.FurthestLevel = 9;
    profile.WonLevels = {0, 1, 2, 5};
    profile.Settings.Sound = false;
    return profile;
}

TEST(ProfileJson, WhatIsWrittenReadsBackTheSame) {
    // The default profile covers the untouched values and the played one the changed ones.
    for (const PlayerProfile& profile : {PlayerProfile(), Played()}) {
        std::string problem;
        const std::optional<PlayerProfile> read =
            ProfileJson::Read(ProfileJson::Write(profile), problem);
        ASSERT_TRUE(read.has_value()) << problem;
        EXPECT_EQ(*read, profile);
    }
}

TEST(ProfileJson, LevelsOutsideWhatCanBeReadAreWrittenAsTheNearestEnd) {
    PlayerProfile profile;
    // Writing clamps each value, so the result is always one that reading accepts: -3 becomes 0,
    // and both numbers past the maximum become the maximum, also inside the list.
    profile.Level = -3;
    profile.FurthestLevel = ProfileJson::kMaxLevel + 5;
    profile.WonLevels = {ProfileJson::kMaxLevel + 1};
    std::string problem;
    const std::optional<PlayerProfile> read =
        ProfileJson::Read(ProfileJson::Write(profile), problem);
    ASSERT_TRUE(read.has_value()) << problem;
    EXPECT_EQ(read->Level, 0);
    EXPECT_EQ(read->FurthestLevel, ProfileJson::kMaxLevel);
    EXPECT_EQ(read->WonLevels, std::vector<int>{ProfileJson::kMaxLevel});
}

TEST(ProfileJson, ReadsKeysInAnyOrderSkipsUnknownOnesAndTidiesTheLevelsWon) {
    std::string problem;
    const std::optional<PlayerProfile> read = ProfileJson::Read(
        R"({ "Settings": { "Vibration": false, "Sound": true, "Volume": 3 },
             "WonLevels": [4, 1, 4, 0], "FurthestLevel": 4, "Level": 4,
             "format": 1, "Stars": [3, 3] })",
        problem);
    ASSERT_TRUE(read.has_value()) << problem;
    EXPECT_EQ(read->Level, 4);
    // The list 4, 1, 4, 0 comes back sorted and with the repeat dropped. The unknown keys are
    // skipped both at the top level and inside the settings.
    EXPECT_EQ(read->WonLevels, (std::vector<int>{0, 1, 4}));
    EXPECT_TRUE(read->Settings.Sound);
    EXPECT_FALSE(read->Settings.Vibration);
}

// A file that cannot be a profile, and the words that follow its name in
// the one line that reports it.
struct BadProfile {
    const char* name;
    std::string text;
    // Compared whole, not as a part. Byte positions count from 1: text that is wrong from its
    // start fails at byte 1, and an extra brace after a valid text of n bytes fails at byte n + 1.
    std::string problem;
};

void PrintTo(const BadProfile& c, std::ostream* out) {
    *out << c.name;
}

std::string Valid() {
    return ProfileJson::Write(Played());
}

// Changes the first match only. The piece must occur in the written text, spaces included:
// otherwise find returns npos and replace throws std::out_of_range. Searching for "Level" with its
// opening quote doesn't hit "FurthestLevel", where another letter comes before the L.
std::string Replaced(const std::string& from, const std::string& to) {
    std::string text = Valid();
    text.replace(text.find(from), from.size(), to);
    return text;
}

class BadProfileTest : public ::testing::TestWithParam<BadProfile> {};

TEST_P(BadProfileTest, IsRefusedWithWhatIsWrong) {
    std::string problem;
    EXPECT_FALSE(ProfileJson::Read(GetParam().text, problem).has_value());
    EXPECT_EQ(problem, GetParam().problem);
}

// Some cases rename the original value to an unknown key "x", which keeps the text valid JSON and
// leaves the wrong type as the only fault. 4294967303 is 2^32 + 7, which would pass as level 7 if
// it were cut to 32 bits. The binary text gives its length of 10 because it holds zero bytes that
// would otherwise end it. The padding of the huge case is as long as the limit by itself, so the
// rest of the profile takes it over.
INSTANTIATE_TEST_SUITE_P(
    Files, BadProfileTest,
    ::testing::Values(
        BadProfile{"Empty", "", "empty"}, BadProfile{"Blank", " \n\t\r\n", "empty"},
        BadProfile{"CutShort", Valid().substr(0, 40), "cut short after byte 40"},
        BadProfile{"CutAfterOneByte", "{", "cut short after byte 1"},
        BadProfile{"NotJson", "level=7\n", "not JSON (it goes wrong at byte 1)"},
        BadProfile{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
                   "not JSON (it goes wrong at byte 1)"},
        BadProfile{"TrailingGarbage", Valid() + "}",
                   "not JSON (it goes wrong at byte " + std::to_string(Valid().size() + 1) + ")"},
        BadProfile{"HugeNumber", "{\"format\": 1e999}",
                   "not JSON (it holds a number too large to read)"},
        BadProfile{"NotAnObject", "[1, 2, 3]", "not a JSON object"},
        BadProfile{"NoFormat", "{\"Level\": 3}", "\"format\" is missing"},
        BadProfile{"FutureFormat", Replaced("\"format\": 1", "\"format\": 2"),
                   "format 2, from a newer version of the game"},
        BadProfile{"FormatAsText", Replaced("\"format\": 1", "\"format\": \"1\""),
                   "an unknown format \"1\""},
        BadProfile{"FormatZero", Replaced("\"format\": 1", "\"format\": 0"), "an unknown format 0"},
        BadProfile{"NoLevel", Replaced("\"Level\": 7,", ""), "\"Level\" is missing"},
        BadProfile{"LevelAsText", Replaced("\"Level\": 7", "\"Level\": \"seven\""),
                   "\"Level\" should be a whole number from 0 to 1000000, not \"seven\""},
        BadProfile{"LevelNegative", Replaced("\"Level\": 7", "\"Level\": -1"),
                   "\"Level\" should be a whole number from 0 to 1000000, not -1"},
        BadProfile{"LevelFraction", Replaced("\"Level\": 7", "\"Level\": 7.5"),
                   "\"Level\" should be a whole number from 0 to 1000000, not 7.5"},
        BadProfile{"LevelBeyondTheLast", Replaced("\"Level\": 7", "\"Level\": 4294967303"),
                   "\"Level\" should be a whole number from 0 to 1000000, not 4294967303"},
        BadProfile{"FurthestAsNull", Replaced("\"FurthestLevel\": 9", "\"FurthestLevel\": null"),
                   "\"FurthestLevel\" should be a whole number from 0 to 1000000, not null"},
        BadProfile{"WonAsNumber", Replaced("\"WonLevels\": [", "\"WonLevels\": 3, \"x\": ["),
                   "\"WonLevels\" should be a list of level places, not 3"},
        BadProfile{"WonWithText", Replaced("\"WonLevels\": [", "\"WonLevels\": [\"a\", "),
                   "\"WonLevels\" should hold whole numbers from 0 to 1000000, not \"a\""},
        BadProfile{"SettingsAsList", Replaced("\"Settings\": {", "\"Settings\": [], \"x\": {"),
                   "\"Settings\" should be an object, not []"},
        BadProfile{"SoundAsNumber", Replaced("\"Sound\": false", "\"Sound\": 0"),
                   "\"Settings\".Sound should be true or false, not 0"},
        BadProfile{"NoVibration", Replaced(",\n    \"Vibration\": true", ""),
                   "\"Vibration\" is missing"},
        BadProfile{"LongTextShownCut",
                   Replaced("\"Level\": 7", "\"Level\": \"" + std::string(200, 'x') + "\""),
                   "\"Level\" should be a whole number from 0 to 1000000, not "
                   "\"xxxxxxxxxxxxxxxxxxxxxxx..."},
        BadProfile{
            "Huge",
            Replaced("\"Level\": 7",
                     "\"Pad\": \"" + std::string(ProfileJson::kMaxBytes, ' ') + "\", \"Level\": 7"),
            "larger than a profile can be (over 65536 bytes)"}),
    [](const ::testing::TestParamInfo<BadProfile>& test) { return test.param.name; });

}  // namespace
