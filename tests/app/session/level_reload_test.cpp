// A designer's loop, headless: a level file edited while its level plays is
// built anew and the level rebuilt; a broken edit keeps the old level and
// says why in one line.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/session/game_session.h"
#include "engine/platform/log_capture.h"
#include "engine/scene/handle.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kShippedGoal = "Get the thief past the spikes to the safe";

// The shipped assets copied where a test may edit them.
class LevelReloadTest : public ::testing::Test {
protected:
    LevelReloadTest() {
        const char* source = std::getenv("PROJECT_SOURCE_DIR");
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(fs::path(source != nullptr ? source : ".") / "assets", root_ / "assets",
                 fs::copy_options::recursive);
        levelFile_ = root_ / "assets/levels/level_05.json";
    }
    ~LevelReloadTest() override {
        session_.reset();
        fs::remove_all(root_);
    }

    // Plays level 5 until the controller has built it.
    void Start() {
        session_ = std::make_unique<GameSession>(
            GameSession::Options{(root_ / "assets/scenes/game.json").string(), 0});
        ASSERT_TRUE(session_->Load());
        std::string problem;
        ASSERT_TRUE(session_->ChooseLevel(5, problem)) << problem;
        StepUntilBuilt();
    }

    void StepUntilBuilt() {
        for (int frame = 0; frame < 60 && !Playing(); ++frame) {
            session_->world().Step();
        }
        ASSERT_NE(Playing(), nullptr);
    }

    static Level* Playing() {
        const GameController* controller = GameController::Instance();
        return controller != nullptr ? controller->level.Get() : nullptr;
    }

    // Writes the level file anew, dated later than before so the change
    // shows whatever the file system's clock step.
    void Edit(const std::string& from, const std::string& to) {
        std::ifstream in(levelFile_);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        const fs::file_time_type before = fs::last_write_time(levelFile_);
        std::ofstream(levelFile_, std::ios::trunc) << text;
        fs::last_write_time(levelFile_, before + std::chrono::seconds(2));
    }

    GameSession::Reload Reload(bool force, std::string& problem) {
        return session_->ReloadChangedLevels(force, problem);
    }

    engine::LogCapture log;
    std::unique_ptr<GameSession> session_;

private:
    // One folder per case, as the cases may run at once.
    const fs::path root_ = fs::temp_directory_path() / "level_reload_test" /
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path levelFile_;
};

TEST_F(LevelReloadTest, AnEditedLevelIsRebuiltAtOnceAndLaterLoadsKeepTheEdit) {
    Start();
    const engine::Handle<Level> before(Playing());
    ASSERT_EQ(before->goal, kShippedGoal);
    std::string problem;
    EXPECT_EQ(Reload(false, problem), GameSession::Reload::Unchanged);

    Edit(kShippedGoal, "Mind the new spikes");
    EXPECT_EQ(Reload(false, problem), GameSession::Reload::Reloaded) << problem;
    // The rebuild waits a beat with no level on screen, as every build does.
    session_->world().StepFrames(30);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_FALSE(before) << "the old level goes";
    EXPECT_EQ(Playing()->goal, "Mind the new spikes");
    EXPECT_EQ(Reload(false, problem), GameSession::Reload::Unchanged);

    // The edited template is the level's from now on: Retry builds it too.
    GameController::Instance()->Retry();
    session_->world().StepFrames(30);
    EXPECT_EQ(Playing()->goal, "Mind the new spikes");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries().back().message);
}

TEST_F(LevelReloadTest, ABrokenEditKeepsTheOldLevelAndSaysWhyInOneLine) {
    Start();
    const engine::Handle<Level> before(Playing());
    Edit("\"Level\", \"goal\"", "\"Level\", \"gaol\"");
    std::string problem;
    ASSERT_EQ(Reload(false, problem), GameSession::Reload::Failed);
    EXPECT_NE(problem.find("level_05.json: object \"level\", component \"Level\""),
              std::string::npos)
        << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    session_->world().StepFrames(30);
    EXPECT_EQ(Playing(), before.Get());
    EXPECT_EQ(Playing()->goal, kShippedGoal);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // Tried once per change.
    EXPECT_EQ(Reload(false, problem), GameSession::Reload::Unchanged);

    Edit("\"Level\", \"gaol\"", "\"Level\", \"goal\"");
    EXPECT_EQ(Reload(false, problem), GameSession::Reload::Reloaded) << problem;
}

// F5 in the window: the level in play is built anew though nothing changed.
TEST_F(LevelReloadTest, AForcedReloadRebuildsTheLevelInPlay) {
    Start();
    const engine::Handle<Level> before(Playing());
    std::string problem;
    EXPECT_EQ(Reload(true, problem), GameSession::Reload::Reloaded) << problem;
    session_->world().StepFrames(30);
    EXPECT_FALSE(before);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(Playing()->goal, kShippedGoal);
}

}  // namespace
