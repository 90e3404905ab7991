/*
 * Turns a profile into indented JSON text and back. Write clamps levels into the range Read
 * accepts; Read checks size, blankness, syntax, format and then each field, stopping at the first
 * failure with its description in `problem`. A profile is returned only when every field passed,
 * so a caller never gets a half-filled one. Fields with other names are ignored.
 */
#include "game/common/profile_json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
// Written with "format" first, as a person reading the file expects.
using OrderedJson = nlohmann::ordered_json;

// A value of the document shown in a message, cut to a few characters so a
// huge string cannot make a huge line.
std::string Shown(const Json& value) {
    constexpr std::size_t kShown = 24;
    // Escaping to ASCII means the cut cannot split a character, and the replace handler keeps
    // invalid UTF-8 from throwing while a message is being built.
    const std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

// Leaves `level` untouched on failure. A number written as 3.0 is refused, since the parser stores
// it as floating point.
bool ReadLevel(const Json& value, int& level) {
    if (!value.is_number_integer()) {
        return false;
    }
    const Json::number_integer_t number = value.get<Json::number_integer_t>();
    // The range is checked at full width before narrowing, so 4294967296 cannot wrap to 0. An
    // unsigned value too big for the signed type turns negative and fails the lower bound.
    if (number < 0 || number > ProfileJson::kMaxLevel) {
        return false;
    }
    level = static_cast<int>(number);
    return true;
}

std::string LevelProblem(const std::string& name, const Json& value) {
    return "\"" + name + "\" should be a whole number from 0 to " +
           std::to_string(ProfileJson::kMaxLevel) + ", not " + Shown(value);
}

// Reads the field `name` of `object` with `read`; false, with `problem`
// set, when it is missing.
template <class Read>
bool Field(const Json& object, const std::string& name, std::string& problem, Read read) {
    const auto found = object.find(name);
    if (found == object.end()) {
        problem = "\"" + name + "\" is missing";
        return false;
    }
    // From here `read` must set `problem` itself if it refuses the value.
    return read(*found);
}

bool ReadFlag(const Json& settings, const std::string& name, bool& flag, std::string& problem) {
    return Field(settings, name, problem, [&](const Json& field) {
        if (!field.is_boolean()) {
            problem = "\"Settings\"." + name + " should be true or false, not " + Shown(field);
            return false;
        }
        flag = field.get<bool>();
        return true;
    });
}

bool ReadSettings(const Json& value, GameSettings& settings, std::string& problem) {
    if (!value.is_object()) {
        problem = "\"Settings\" should be an object, not " + Shown(value);
        return false;
    }
    // Stops at the first bad switch, so the message about Sound is not overwritten by one about
    // Vibration.
    return ReadFlag(value, "Sound", settings.Sound, problem) &&
           ReadFlag(value, "Vibration", settings.Vibration, problem);
}

bool ReadWon(const Json& value, std::vector<int>& won, std::string& problem) {
    if (!value.is_array()) {
        problem = "\"WonLevels\" should be a list of level places, not " + Shown(value);
        return false;
    }
    for (const Json& entry : value) {
        int place = 0;
        if (!ReadLevel(entry, place)) {
            problem = "\"WonLevels\" should hold whole numbers from 0 to " +
                      std::to_string(ProfileJson::kMaxLevel) + ", not " + Shown(entry);
            return false;
        }
        won.push_back(place);
    }
    // Only neighbouring duplicates are removed by unique, hence the sort first: 3, 1, 3 becomes 1,
    // 3.
    std::sort(won.begin(), won.end());
    won.erase(std::unique(won.begin(), won.end()), won.end());
    return true;
}

// Tells cut-off text from malformed text by the reported byte: in a text of 5 bytes, byte 6 means
// the parser ran off the end, byte 3 that it met something wrong there.
std::optional<Json> Parse(std::string_view text, std::string& problem) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // The library counts the byte it stopped at from 1.
        problem = error.byte > text.size()
                      ? "cut short after byte " + std::to_string(text.size())
                      : "not JSON (it goes wrong at byte " + std::to_string(error.byte) + ")";
    } catch (const Json::exception&) {
        // A number such as 1e999 raises the library's out-of-range error, not a parse error, so it
        // needs this broader handler, which has to come second.
        problem = "not JSON (it holds a number too large to read)";
    }
    return std::nullopt;
}

}  // namespace

std::string ProfileJson::Write(const PlayerProfile& profile) {
    // What is written can always be read back, whatever start values a scene
    // gave.
    const auto level = [](int value) { return std::clamp(value, 0, kMaxLevel); };
    // Clamping can make entries equal, as -3 and 0 both become 0; Read merges them again.
    std::vector<int> won;
    for (const int place : profile.WonLevels) {
        won.push_back(level(place));
    }
    const OrderedJson document = {
        {"format", kFormat},
        {"Level", level(profile.Level)},
        {"FurthestLevel", level(profile.FurthestLevel)},
        {"WonLevels", won},
        {"Settings",
         {{"Sound", profile.Settings.Sound}, {"Vibration", profile.Settings.Vibration}}}};
    return document.dump(2) + "\n";
}

std::optional<PlayerProfile> ProfileJson::Read(std::string_view text, std::string& problem) {
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > kMaxBytes) {
        problem = "larger than a profile can be (over " + std::to_string(kMaxBytes) + " bytes)";
        return std::nullopt;
    }
    // Blank text gets its own message instead of the parser's complaint about a missing value.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        problem = "empty";
        return std::nullopt;
    }
    const std::optional<Json> document = Parse(text, problem);
    if (!document) {
        return std::nullopt;
    }
    if (!document->is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    // Settled before any other field, so a file in another format is reported as such rather than
    // by whichever field happens to differ.
    const bool known = Field(*document, "format", problem, [&](const Json& format) {
        if (format.is_number_integer() && format.get<Json::number_integer_t>() == kFormat) {
            return true;
        }
        // Compared as floating point, so fractions and very large numbers can be judged too; a
        // format that is not a number is merely unknown.
        const bool newer = format.is_number() && format.get<double>() > kFormat;
        problem = newer ? "format " + Shown(format) + ", from a newer version of the game"
                        : "an unknown format " + Shown(format);
        return false;
    });
    if (!known) {
        return std::nullopt;
    }
    PlayerProfile profile;
    // Builds a reader for one level field. The name pointer is copied because the parameter is
    // gone by the time the reader runs, while `into` still refers to the profile's own field.
    const auto level = [&](const char* name, int& into) {
        return [&problem, name, &into](const Json& value) {
            if (ReadLevel(value, into)) {
                return true;
            }
            problem = LevelProblem(name, value);
            return false;
        };
    };
    // The chain stops at the first failure, which keeps that field's message in `problem`.
    const bool read =
        Field(*document, "Level", problem, level("Level", profile.Level)) &&
        Field(*document, "FurthestLevel", problem, level("FurthestLevel", profile.FurthestLevel)) &&
        Field(*document, "WonLevels", problem,
              [&](const Json& value) { return ReadWon(value, profile.WonLevels, problem); }) &&
        Field(*document, "Settings", problem,
              [&](const Json& value) { return ReadSettings(value, profile.Settings, problem); });
    if (!read) {
        return std::nullopt;
    }
    return profile;
}
