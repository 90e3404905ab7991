// libFuzzer over replays: each input is a replay (an input script) as the
// runner and the game window read it. A script accepted must keep what its
// players rely on: frames from 1 to the most a script may ask that never go
// back, finite positions, a file for each screenshot; a refused script must
// say which line is wrong. An accepted script is then played into the
// shipped game for up to kFrames frames, at the level its first line names
// as the recorded replays do ("# Level 03, won: ..."), else at level 1, so
// what its events do to the game is fuzzed too. Any crash, assertion or
// sanitizer report is a finding.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "engine/platform/log.h"

namespace {

// A few hundred frames: the shipped levels' recorded routes are drawn in
// their first few hundred, and the game steps them in a few milliseconds.
constexpr int kFrames = 400;

bool Holds(const InputScript& script) {
    int previous = 1;
    for (const InputScript::Event& event : script.events()) {
        if (event.frame < previous || event.frame > InputScript::kMaxFrame) {
            return false;
        }
        previous = event.frame;
        const bool isScreenshot = event.kind == InputScript::Event::Kind::Screenshot;
        if (isScreenshot ? event.file.empty()
                         : !std::isfinite(event.position.x) || !std::isfinite(event.position.y)) {
            return false;
        }
    }
    return script.lastFrame() == (script.events().empty() ? 0 : previous);
}

// The level a recorded replay's first line names, or 1.
int LevelOf(std::string_view text) {
    constexpr std::string_view kLevel = "# Level ";
    int level = 1;
    if (text.starts_with(kLevel)) {
        text.remove_prefix(kLevel.size());
        std::from_chars(text.data(), text.data() + text.size(), level);
    }
    return level;
}

void Play(const InputScript& script, int level) {
    GameSession session({GAME_SCENE, 0});
    if (!session.Load()) {
        std::abort();
    }
    std::string problem;
    if (!session.ChooseLevel(level, problem)) {
        session.ChooseLevel(1, problem);
    }
    session.Play(script, kFrames);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    GameSession::RegisterTypes();
    // The game's log would flood the fuzzer's own report.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<InputScript> script = InputScript::Parse(text, problem);
    if (script ? !Holds(*script) : problem.rfind("line ", 0) != 0) {
        std::abort();
    }
    if (script) {
        Play(*script, LevelOf(text));
    }
    return 0;
}
