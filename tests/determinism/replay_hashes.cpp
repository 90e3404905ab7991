/*
 * Plays an input script in a new game session, collects a hash of the characters as it runs, and
 * converts such hashes to and from text. Format and Parse are inverses: Parse accepts only frame
 * numbers that count up from 1 without a gap, as Format writes them. Failures are reported through
 * `problem` and an empty optional.
 */
#include "tests/determinism/replay_hashes.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "engine/platform/log_capture.h"
#include "engine/render/screen.h"
#include "tests/determinism/character_hash.h"

std::optional<std::vector<std::uint64_t>> ReplayHashes::Play(const std::string& replay, int level,
                                                             std::string& problem) {
    const std::optional<InputScript> script = InputScript::Load(replay, problem);
    if (!script) {
        return std::nullopt;
    }
    // Declared before the session, so it outlives it and also captures what the session logs while
    // being torn down.
    const engine::LogCapture quiet;
    std::vector<std::uint64_t> hashes;
    // The runner's defaults: its seed and the portrait screen replays are
    // written for.
    GameSession session({std::string(SOURCE_DIR) + "/assets/scenes/game.json", 0});
    // Set once the session exists and before Load, so the scene is loaded at this screen size.
    engine::Screen::SetSize(720, 1280);
    if (!session.Load()) {
        problem = "assets/scenes/game.json does not load";
        return std::nullopt;
    }
    if (!session.ChooseLevel(level, problem)) {
        return std::nullopt;
    }
    session.Play(*script, GameSession::DefaultFrames(*script),
                 [&hashes] { hashes.push_back(CharacterHash::OfWorld()); });
    return hashes;
}

std::string ReplayHashes::Format(const std::vector<std::uint64_t>& hashes) {
    std::string text;
    // Enough for the longest line: a 20-digit frame number, a space, 16 hex digits, the newline
    // and the terminating zero make 39 characters.
    char line[48];
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        std::snprintf(line, sizeof line, "%zu %016" PRIx64 "\n", i + 1, hashes[i]);
        text += line;
    }
    return text;
}

std::optional<std::vector<std::uint64_t>> ReplayHashes::Parse(const std::string& text,
                                                              std::string& problem) {
    std::vector<std::uint64_t> hashes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t frame = 0;
        std::uint64_t hash = 0;
        int used = 0;
        // %n is not counted in the result, so two conversions mean that both numbers were read. At
        // most 16 hex digits are taken; a 17th is left over, and `used` falls short of the line
        // length.
        if (std::sscanf(line.c_str(), "%zu %16" SCNx64 "%n", &frame, &hash, &used) != 2 ||
            used != static_cast<int>(line.size()) || frame != hashes.size() + 1) {
            // Each accepted line adds one hash, so the count plus one is the number of the current
            // line.
            problem = "line " + std::to_string(hashes.size() + 1) +
                      ": expected the frame number and its hash, found \"" + line + "\"";
            return std::nullopt;
        }
        hashes.push_back(hash);
    }
    return hashes;
}
