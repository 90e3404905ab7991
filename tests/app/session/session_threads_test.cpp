// Two games in one process, each on a thread of its own at the same time,
// play exactly as they do one after the other: every run's state is in its
// world, and the current world is per thread.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "engine/platform/log.h"

namespace {

std::string ProjectRoot() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return root != nullptr ? root : ".";
}

// The log is one sink for the whole process; each thread collects the lines
// written on it, as the runner would print them.
thread_local std::string* threadLines = nullptr;

class ThreadLog {
public:
    ThreadLog() { threadLines = &lines; }
    ~ThreadLog() { threadLines = nullptr; }
    ThreadLog(const ThreadLog&) = delete;
    ThreadLog& operator=(const ThreadLog&) = delete;

    std::string lines;
};

struct Game {
    int level = 0;
    std::string replay;
};

struct Played {
    std::string log;
    std::string outcome;

    bool operator==(const Played&) const = default;
};

GameSession::Options GameScene() {
    return {ProjectRoot() + "/assets/scenes/game.json", 0};
}

// One game as the runner plays a replay: the load, the play and the end,
// with its log.
Played Play(const Game& game, const GameSession::Options& options = GameScene()) {
    const ThreadLog log;
    std::string problem;
    const std::optional<InputScript> script =
        InputScript::Load(ProjectRoot() + "/tests/levels/" + game.replay, problem);
    if (!script) {
        return {problem, ""};
    }
    GameSession session(options);
    if (!session.Load() || !session.ChooseLevel(game.level, problem)) {
        return {log.lines + problem, ""};
    }
    engine::Log::Info("Loaded " + std::to_string(session.loadedObjectCount()) + " objects");
    const ReplayOutcome& outcome = session.Play(*script, GameSession::DefaultFrames(*script));
    engine::Log::Info("Ran " + std::to_string(session.world().frameCount()) + " frames");
    return {log.lines, outcome.Line()};
}

class SessionThreadsTest : public ::testing::Test {
protected:
    SessionThreadsTest()
        : previous_(engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
              if (threadLines != nullptr) {
                  *threadLines += GameSession::LogLine(level, message) + "\n";
              }
          })) {}
    ~SessionThreadsTest() override { engine::Log::SetSink(previous_); }

private:
    engine::LogSink previous_;
};

TEST_F(SessionThreadsTest, TwoGamesOnTwoThreadsAtOncePlayAsTheyDoOneAfterTheOther) {
    // A win whose thief walks through a door (the doorway logs its name) and
    // a loss on another level.
    const std::vector<Game> games = {{4, "level_04_win.txt"}, {1, "level_01_lose.txt"}};
    std::vector<Played> alone;
    for (const Game& game : games) {
        alone.push_back(Play(game));
    }
    ASSERT_EQ(alone[0].outcome.rfind("outcome: won at frame ", 0), 0u) << alone[0].log;
    ASSERT_EQ(alone[1].outcome.rfind("outcome: lost at frame ", 0), 0u) << alone[1].log;
    EXPECT_NE(alone[0].log.find("] info: Thief\n"), std::string::npos) << alone[0].log;

    std::vector<Played> together(games.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < games.size(); ++i) {
        threads.emplace_back([&, i] { together[i] = Play(games[i]); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(together[i].log, alone[i].log) << games[i].replay;
        EXPECT_EQ(together[i].outcome, alone[i].outcome) << games[i].replay;
    }
}

// The solver's way: one scene read once, built by headless games on many
// threads at the same time.
TEST_F(SessionThreadsTest, HeadlessGamesOfOnePreparedSceneOnTwoThreadsPlayAsDrawnOnesAlone) {
    const std::vector<Game> games = {{12, "level_12_win.txt"}, {9, "level_09_lose.txt"}};
    std::vector<Played> alone;
    for (const Game& game : games) {
        alone.push_back(Play(game));
    }
    GameSession::Options headless = GameScene();
    headless.output = engine::RenderSystem::Output::Headless;
    headless.prepared = GameSession(headless).PrepareScene();
    ASSERT_NE(headless.prepared, nullptr);

    std::vector<Played> together(games.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < games.size(); ++i) {
        threads.emplace_back([&, i] { together[i] = Play(games[i], headless); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(together[i].outcome, alone[i].outcome) << games[i].replay;
        EXPECT_EQ(together[i].log, alone[i].log) << games[i].replay;
    }
}

}  // namespace
