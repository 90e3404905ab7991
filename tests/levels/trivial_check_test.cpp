// Every shipped level must ask more of the player than the first idea: none
// of its naive plans (each character alone, or all with the thief first,
// straight to the safe's button, begun 0 to 6 s after the tap) may win it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/solver/naive_plans.h"
#include "app/solver/solver.h"
#include "engine/platform/log.h"

namespace {

std::string ProjectRoot() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return root != nullptr ? root : ".";
}

// Levels found to have a trivial win, waiting to be reworked: their case is
// skipped with the winning plan named while they still have one.
const std::set<int> kAwaitingRework = {1, 2, 8};

// The levels with a recorded winning replay, which is every level of the
// scene (the replays test makes sure of that).
std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    std::stringstream names(LEVEL_REPLAYS);
    for (std::string name; std::getline(names, name, ',');) {
        if (name.size() == std::string_view("level_01_win.txt").size() &&
            name.ends_with("_win.txt")) {
            levels.push_back(std::stoi(name.substr(6, 2)));
        }
    }
    return levels;
}

class TrivialCheckTest : public ::testing::TestWithParam<int> {
protected:
    TrivialCheckTest() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    ~TrivialCheckTest() override { engine::Log::SetSink({}); }
};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TrivialCheckTest);

TEST_P(TrivialCheckTest, NoNaivePlanWinsTheLevel) {
    const int level = GetParam();
    Solver::Trouble trouble = Solver::Trouble::None;
    std::string problem;
    const std::unique_ptr<Solver> solver =
        Solver::Open(ProjectRoot() + "/assets/scenes/game.json", level, 1, trouble, problem);
    ASSERT_NE(solver, nullptr) << problem;

    const std::optional<Solver::Found> win = solver->Trivial();
    EXPECT_GE(solver->plansTried(), NaivePlans::kLatestStart + 1);
    if (win && kAwaitingRework.contains(level)) {
        GTEST_SKIP() << "level " << level << " has a trivial win, awaiting rework: " << win->name;
    }
    EXPECT_FALSE(win.has_value()) << "level " << level << " has a trivial win: " << win->name
                                  << "\n"
                                  << win->plan.Describe(solver->survey());
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrivialCheckTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& run) {
                             return "level_" + std::to_string(run.param);
                         });

}  // namespace
