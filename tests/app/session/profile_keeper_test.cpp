/*
 * Plays the shipped game in sessions that keep the player's profile in a file, and checks what a
 * start takes from that file, when play writes to it and what becomes of a file that cannot be
 * used. A case puts the file in the state it needs, then builds a Run, which loads the scene, and
 * steps the world until the level stands. It then compares the live profile and level, reached
 * through the game's singletons, the file on disk and the captured log.
 */
#include "app/session/profile_keeper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "app/session/profile_file.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/log_capture.h"
#include "game/common/profile_json.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"

namespace {

std::string ProjectRoot() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return root != nullptr ? root : ".";
}

// The shipped game played by a session that keeps its profile in a file of
// a folder of the test's own.
class ProfileKeeperTest : public ::testing::Test {
protected:
    // The first build of a scene stands from this frame on.
    static constexpr int kBuilt = 8;

    // The process id and the case's name keep cases that run at once apart. An id can come round
    // again, so what an earlier process left under the same name is cleared first.
    ProfileKeeperTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("profile_keeper_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        // A parameterised case's name holds a slash, as in `.../Empty`, which makes the folder
        // nested: its parent has to be made as well.
        std::filesystem::create_directories(folder_);
    }
    ~ProfileKeeperTest() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path File() const { return folder_ / "profile.json"; }
    void WriteFile(const std::string& text) const {
        std::ofstream(File(), std::ios::binary) << text;
    }
    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Reads the file itself, not the game's memory. An empty optional equals no profile, so one
    // comparison with a PlayerProfile checks both that the file parses and what it holds.
    std::optional<PlayerProfile> Saved() const {
        std::string problem;
        return ProfileJson::Read(Contents(File()), problem);
    }

    // A run of the game: a session over the file, loaded.
    struct Run {
        explicit Run(const std::filesystem::path& file)
            : store(file),
              session({ProjectRoot() + "/assets/scenes/game.json", 0, nullptr, &store}) {
            EXPECT_TRUE(session.Load());
        }
        PlayerProfile& Profile() { return GameManager::Instance()->PlayerProfile; }
        // Counts levels from 1, while the profile counts from 0: a saved Level of 4 is level 5 on
        // screen.
        int LevelOnScreen() { return GameController::Instance()->levelNumber(); }
        // Plays the recorded win of `level`, but does not choose that level: the session has to be
        // on it already. Level 1 gives level_01_win.txt.
        ReplayOutcome Win(int level) {
            char name[32];
            std::snprintf(name, sizeof name, "/tests/levels/level_%02d_win.txt", level);
            std::string problem;
            const std::optional<InputScript> script =
                InputScript::Load(ProjectRoot() + name, problem);
            EXPECT_TRUE(script.has_value()) << problem;
            return session.Play(*script, GameSession::DefaultFrames(*script));
        }

        // Stands before `session`, which is given its address: members are built in this order and
        // destroyed in reverse, so the store is there for the session's whole life.
        ProfileFile store;
        GameSession session;
    };

    engine::LogCapture log;
    std::filesystem::path folder_;
};

TEST_F(ProfileKeeperTest, AFirstRunStartsAtTheScenesLevelSilentlyAndSavesItOnceBuilt) {
    Run run(File());
    EXPECT_EQ(run.Profile(), PlayerProfile());
    run.session.world().StepFrames(kBuilt);
    EXPECT_EQ(run.LevelOnScreen(), 1);
    EXPECT_EQ(Saved(), PlayerProfile());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ProfileKeeperTest, ASavedProfileStartsAtItsLevelWithItsProgressAndSettings) {
    PlayerProfile saved;
    saved.Level = 4;
    saved.FurthestLevel = 6;
    saved.WonLevels = {0, 1, 2, 3};
    saved.Settings.Sound = false;
    WriteFile(ProfileJson::Write(saved));

    Run run(File());
    EXPECT_EQ(run.Profile(), saved);
    EXPECT_FALSE(GameManager::Settings().Sound);
    run.session.world().StepFrames(kBuilt);
    EXPECT_TRUE(run.session.world().State<engine::AudioSystem>().muted())
        << "a saved setting takes effect from the first frame";
    EXPECT_EQ(run.LevelOnScreen(), 5);
    EXPECT_EQ(Saved(), saved);
}

// Closed after winning level 1 on the end screen, the game opens again at
// level 2, with level 1 won.
TEST_F(ProfileKeeperTest, AWinIsSavedAndTheNextStartBeginsAtTheLevelAfterIt) {
    {
        Run run(File());
        ASSERT_EQ(run.Win(1).result, ReplayOutcome::Result::Won);
    }
    Run again(File());
    again.session.world().StepFrames(kBuilt);
    EXPECT_EQ(again.LevelOnScreen(), 2);
    EXPECT_TRUE(again.Profile().IsWon(0));
    EXPECT_FALSE(again.Profile().IsWon(1));
}

TEST_F(ProfileKeeperTest, ALevelChosenFromOutsideMovesNoProgressUntilItIsWon) {
    PlayerProfile saved;
    saved.Level = 4;
    saved.FurthestLevel = 4;
    WriteFile(ProfileJson::Write(saved));
    Run run(File());
    std::string problem;
    ASSERT_TRUE(run.session.ChooseLevel(1, problem)) << problem;

    run.session.world().StepFrames(kBuilt);
    EXPECT_EQ(run.LevelOnScreen(), 1);
    EXPECT_EQ(Saved(), saved);
    // A setting is the player's own choice wherever it is made.
    GameManager::Instance()->ChangeSetting(GameSetting::Vibration, false);
    saved.Settings.Vibration = false;
    // No frame passes between the change and this read, so the change itself has to write the
    // file.
    EXPECT_EQ(Saved(), saved);

    ASSERT_EQ(run.Win(1).result, ReplayOutcome::Result::Won);
    ASSERT_TRUE(Saved().has_value());
    // Level 1 is index 0; winning it moves the saved Level to 1, which is level 2.
    EXPECT_EQ(Saved()->Level, 1);
    EXPECT_EQ(Saved()->WonLevels, std::vector<int>{0});
    EXPECT_FALSE(Saved()->Settings.Vibration);
}

// A stored profile that is no profile, and the words its one report gives.
struct BadFile {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string text;
    std::string problem;
};

// GoogleTest finds this by its name and argument type and prints the case's name in place of the
// raw fields, one of which runs to over 65536 characters.
void PrintTo(const BadFile& c, std::ostream* out) {
    *out << c.name;
}

// Takes the parameter through WithParamInterface, as TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class BadProfileFileTest : public ProfileKeeperTest,
                           public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadProfileFileTest, IsReportedOnceSetAsideWholeAndTheGameStartsFromTheScene) {
    const BadFile& bad = GetParam();
    WriteFile(bad.text);
    {
        Run run(File());
        EXPECT_EQ(run.Profile(), PlayerProfile());
        run.session.world().StepFrames(kBuilt);
        EXPECT_EQ(run.LevelOnScreen(), 1);
    }
    Run again(File());
    again.session.world().StepFrames(kBuilt);

    // The whole log is compared, after two runs: a second report from the later start would fail
    // here.
    const std::vector<engine::LogEntry> reported = {
        {engine::LogLevel::Warning,
         File().string() + ": " + bad.problem + ", starting from the first level"}};
    EXPECT_EQ(log.Entries(), reported);
    EXPECT_EQ(Contents(File().string() + ".bad"), bad.text);
    EXPECT_EQ(Saved(), PlayerProfile());
}

// The expected words show the order of the checks. Truncated is exactly 32 bytes long, which is
// where its report says it ends. FutureFormat lacks FurthestLevel, yet the report is about the
// format; Huge is no JSON either, yet the report is about its size.
INSTANTIATE_TEST_SUITE_P(
    Files, BadProfileFileTest,
    ::testing::Values(
        BadFile{"Empty", "", "empty"},
        BadFile{"Truncated", "{\"format\": 1, \"Level\": 3, \"Furth", "cut short after byte 32"},
        BadFile{"NotJson", "<profile level=\"3\"/>", "not JSON (it goes wrong at byte 1)"},
        BadFile{"WrongType",
                "{\"format\": 1, \"Level\": \"3\", \"FurthestLevel\": 3, \"WonLevels\": [], "
                "\"Settings\": {\"Sound\": true, \"Vibration\": true}}",
                "\"Level\" should be a whole number from 0 to 1000000, not \"3\""},
        BadFile{"FutureFormat", "{\"format\": 2, \"Level\": 3, \"Stars\": {}}",
                "format 2, from a newer version of the game"},
        BadFile{"Huge", std::string(ProfileJson::kMaxBytes + 10, '['),
                "larger than a profile can be (over 65536 bytes)"}),
    [](const ::testing::TestParamInfo<BadFile>& test) { return test.param.name; });

TEST_F(ProfileKeeperTest, ABadProfileNeverReplacesOneSetAsideBefore) {
    std::ofstream(File().string() + ".bad") << "first";
    WriteFile("second");
    Run run(File());
    run.session.world().StepFrames(kBuilt);
    EXPECT_EQ(Contents(File().string() + ".bad"), "first");
    EXPECT_EQ(Contents(File().string() + ".bad.2"), "second");
    EXPECT_EQ(Saved(), PlayerProfile());
}

// What cannot be read might be good progress: it is left alone, and so
// nothing is saved over it.
TEST_F(ProfileKeeperTest, AProfileThatCannotBeReadIsLeftAsItIsAndNothingIsSaved) {
    // A folder in the file's place cannot be read as a file, whatever rights the user running the
    // test has.
    std::filesystem::create_directories(File());
    Run run(File());
    run.session.world().StepFrames(kBuilt);
    const std::vector<engine::LogEntry> reported = {
        {engine::LogLevel::Warning,
         File().string() + ": is not a file, starting from the first level without saving"}};
    EXPECT_EQ(log.Entries(), reported);
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_EQ(run.LevelOnScreen(), 1);
}

TEST_F(ProfileKeeperTest, ASaveThatFailsIsReportedOnceAndPlayGoesOn) {
    std::filesystem::create_directories(folder_ / "taken");
    std::ofstream(folder_ / "taken" / "file") << "x";
    Run run(folder_ / "taken" / "file" / "profile.json");
    run.session.world().StepFrames(kBuilt);
    // Builds the level a second time, so that a repeated report would raise the count below to 2.
    GameController::Instance()->Retry();
    run.session.world().StepFrames(kBuilt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(run.LevelOnScreen(), 1);
}

}  // namespace
