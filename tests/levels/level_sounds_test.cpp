/*
 * Plays recorded input through a real game session and checks which sounds the audio system's null
 * device was asked to start. Each case names a replay, its level, whether sound is off, and the
 * clips to expect or rule out. The session must load its scene and choose the level before the
 * sound setting is switched and the replay played. The device's log is read once at the end, after
 * some extra frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "game/common/game_setting.h"
#include "game/flow/game_manager.h"

namespace {

std::string ProjectRoot() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    // Without the variable, paths are relative to the folder the test runs in.
    return root != nullptr ? root : ".";
}

// A recorded replay of a shipped level, and sounds it must make in order,
// with others between them.
struct SoundCase {
    std::string replay;
    int level = 0;
    bool muted = false;
    // Repeats count: a clip listed twice must be heard at least twice.
    std::vector<std::string> inOrder;
    // Like inOrder, this is not consulted for a muted case, which must log no sound at all.
    std::vector<std::string> never;
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.replay << (c.muted ? " muted" : "");
}

class LevelSoundTest : public ::testing::TestWithParam<SoundCase> {};

// The null device's log of what the game asked to hear is what a player
// would have heard, in the order they would have heard it.
TEST_P(LevelSoundTest, TheReplayIsHeardInOrder) {
    const SoundCase& c = GetParam();
    std::string problem;
    const std::optional<InputScript> script =
        InputScript::Load(ProjectRoot() + "/tests/levels/" + c.replay, problem);
    ASSERT_TRUE(script.has_value()) << problem;
    GameSession game({ProjectRoot() + "/assets/scenes/game.json", 0});
    ASSERT_TRUE(game.Load());
    ASSERT_TRUE(game.ChooseLevel(c.level, problem)) << problem;
    engine::AudioSystem& audio = game.world().State<engine::AudioSystem>();
    // The player's sound setting, as the home screen's toggle switches it.
    GameManager::Instance()->ChangeSetting(GameSetting::Sound, !c.muted);

    game.Play(*script, GameSession::DefaultFrames(*script));
    // The end's own sounds and the dance that follows.
    for (int frame = 0; frame < 60; ++frame) {
        // An empty script adds no recorded input, so the game just runs on and later sounds still
        // reach the log.
        game.Step(InputScript());
    }

    ASSERT_NE(audio.nullDevice(), nullptr);
    const std::vector<std::string> heard = audio.nullDevice()->Started();
    if (c.muted) {
        // The message is built only on failure, when the list has an element for front() to
        // return.
        EXPECT_TRUE(heard.empty()) << heard.size() << " sounds, the first " << heard.front();
        return;
    }
    std::size_t next = 0;
    std::string listing;
    for (const std::string& clip : heard) {
        listing += clip + " ";
        // Matches a subsequence: next moves on only at the awaited clip, and others are passed
        // over. Awaiting route_press, footstep, button, the log route_press, footstep, footstep,
        // button takes next through 1, 2, 2, 3.
        if (next < c.inOrder.size() && clip == c.inOrder[next]) {
            ++next;
        }
        for (const std::string& absent : c.never) {
            EXPECT_NE(clip, absent);
        }
    }
    EXPECT_EQ(next, c.inOrder.size())
        << "missing \"" << (next < c.inOrder.size() ? c.inOrder[next] : "") << "\" in: " << listing;
}

INSTANTIATE_TEST_SUITE_P(Replays, LevelSoundTest,
                         ::testing::Values(SoundCase{"level_01_win.txt",
                                                     1,
                                                     false,
                                                     {"ui_tap", "route_press", "route_release",
                                                      "footstep", "route_press", "route_release",
                                                      "footstep", "button", "safe_opening",
                                                      "win_jingle"},
                                                     {"shot", "lose_sting"}},
                                           SoundCase{"level_01_lose.txt",
                                                     1,
                                                     false,
                                                     {"route_press", "route_release", "footstep",
                                                      "alert_sting", "shot", "hit", "lose_sting"},
                                                     {"win_jingle", "safe_opening"}},
                                           SoundCase{"level_01_win.txt", 1, true, {}, {}}),
                         [](const ::testing::TestParamInfo<SoundCase>& test) {
                             // Drops the four characters of ".txt", since test names can't hold a
                             // dot. The suffix keeps names unique when a replay is used twice:
                             // level_01_win and level_01_win_muted.
                             return test.param.replay.substr(0, test.param.replay.size() - 4) +
                                    (test.param.muted ? "_muted" : "");
                         });

}  // namespace
