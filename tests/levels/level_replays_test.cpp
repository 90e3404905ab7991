#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "app/session/replay_outcome.h"
#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/hazards/trap_button.h"

namespace {

std::string ProjectRoot() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return root != nullptr ? root : ".";
}

std::filesystem::path ReplayFolder() {
    return std::filesystem::path(ProjectRoot()) / "tests/levels";
}

// One recorded replay: level_07_win.txt plays level 7 and must win it.
struct LevelReplay {
    std::string name;
    int level = 0;
    ReplayOutcome::Result expected = ReplayOutcome::Result::None;
};

// Names the case by its file in test listings.
void PrintTo(const LevelReplay& replay, std::ostream* out) {
    *out << replay.name;
}

std::string FileName(int level, bool win) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d_%s.txt", level, win ? "win" : "lose");
    return name;
}

// level_NN_win.txt or level_NN_lose.txt, or nothing for any other name.
std::optional<LevelReplay> ReplayNamed(const std::string& name) {
    if (name.size() < 8 || name.compare(0, 6, "level_") != 0 ||
        !std::isdigit(static_cast<unsigned char>(name[6])) ||
        !std::isdigit(static_cast<unsigned char>(name[7]))) {
        return std::nullopt;
    }
    const int level = std::stoi(name.substr(6, 2));
    for (const bool win : {true, false}) {
        if (name == FileName(level, win)) {
            return LevelReplay{name, level,
                               win ? ReplayOutcome::Result::Won : ReplayOutcome::Result::Lost};
        }
    }
    return std::nullopt;
}

// The replay files the build found in this folder.
std::vector<LevelReplay> ReplaysPresent() {
    std::vector<LevelReplay> replays;
    std::stringstream names(LEVEL_REPLAYS);
    for (std::string name; std::getline(names, name, ',');) {
        if (std::optional<LevelReplay> replay = ReplayNamed(name)) {
            replays.push_back(*replay);
        }
    }
    return replays;
}

ReplayOutcome PlayOnce(const LevelReplay& replay, const InputScript& script,
                       engine::RenderSystem::Output output = engine::RenderSystem::Output::Drawn) {
    GameSession::Options options{ProjectRoot() + "/assets/scenes/game.json", 0};
    options.output = output;
    GameSession game(options);
    EXPECT_TRUE(game.Load());
    std::string problem;
    EXPECT_TRUE(game.ChooseLevel(replay.level, problem)) << problem;
    return game.Play(script, GameSession::DefaultFrames(script));
}

class LevelReplayTest : public ::testing::TestWithParam<LevelReplay> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelReplayTest);

// The game steps at a fixed rate with a seeded generator, so a second run in
// a fresh world must end in the very same frame.
TEST_P(LevelReplayTest, EndsAsRecordedInTheSameFrameEveryTime) {
    const LevelReplay& replay = GetParam();
    std::string problem;
    const std::optional<InputScript> script =
        InputScript::Load((ReplayFolder() / replay.name).string(), problem);
    ASSERT_TRUE(script.has_value()) << problem;

    const ReplayOutcome first = PlayOnce(replay, *script);
    EXPECT_EQ(first.result, replay.expected)
        << replay.name << " should "
        << (replay.expected == ReplayOutcome::Result::Won ? "win" : "lose") << ", but ends with "
        << first.Line();
    const ReplayOutcome second = PlayOnce(replay, *script);
    EXPECT_EQ(second, first) << "first " << first.Line() << ", then " << second.Line();
}

// A headless game skips all that only drawing needs, and nothing else: it
// must end as the drawn game does, in the same frame.
TEST_P(LevelReplayTest, AHeadlessGameEndsInTheFrameADrawnOneDoes) {
    const LevelReplay& replay = GetParam();
    std::string problem;
    const std::optional<InputScript> script =
        InputScript::Load((ReplayFolder() / replay.name).string(), problem);
    ASSERT_TRUE(script.has_value()) << problem;

    const ReplayOutcome drawn = PlayOnce(replay, *script);
    const ReplayOutcome headless =
        PlayOnce(replay, *script, engine::RenderSystem::Output::Headless);
    EXPECT_EQ(headless, drawn) << "drawn " << drawn.Line() << ", headless " << headless.Line();
    EXPECT_NE(headless.result, ReplayOutcome::Result::None) << replay.name;
}

INSTANTIATE_TEST_SUITE_P(Recorded, LevelReplayTest, ::testing::ValuesIn(ReplaysPresent()),
                         [](const ::testing::TestParamInfo<LevelReplay>& run) {
                             return run.param.name.substr(0, run.param.name.size() - 4);
                         });

// A level without a recorded win and loss has no proof it can be played.
TEST(LevelReplaysTest, EveryListedLevelHasAWinningAndALosingReplay) {
    GameSession game({ProjectRoot() + "/assets/scenes/game.json", 0});
    ASSERT_TRUE(game.Load());
    ASSERT_NE(GameManager::Instance(), nullptr);
    const int levels = static_cast<int>(GameManager::Instance()->levels.size());
    EXPECT_GE(levels, 12);
    for (int level = 1; level <= levels; ++level) {
        for (const bool win : {true, false}) {
            EXPECT_TRUE(std::filesystem::exists(ReplayFolder() / FileName(level, win)))
                << "missing tests/levels/" << FileName(level, win);
        }
    }
}

// Buttons speak one colour language in every level: the safe's button in
// one colour, every trap button in another.
TEST(LevelReplaysTest, TheSafesButtonHasOneColourEverywhereAndTrapButtonsAnother) {
    GameSession game({ProjectRoot() + "/assets/scenes/game.json", 0});
    ASSERT_TRUE(game.Load());
    std::optional<engine::Color> safe;
    std::optional<engine::Color> trap;
    for (const engine::Handle<Level>& level : GameManager::Instance()->levels) {
        for (const TrapButton* button : level->GetComponentsInChildren<TrapButton>(true)) {
            const engine::MeshRenderer* cap =
                button->button->GetComponentInChildren<engine::MeshRenderer>(true);
            ASSERT_NE(cap, nullptr) << level->name() << ": " << button->name();
            std::optional<engine::Color>& kind =
                button->triggerType == TriggerType::DoorSafe ? safe : trap;
            if (!kind) {
                kind = cap->color;
            }
            EXPECT_EQ(cap->color, *kind) << level->name() << ": " << button->name();
        }
    }
    ASSERT_TRUE(safe && trap);
    EXPECT_NE(*safe, *trap);
}

}  // namespace
