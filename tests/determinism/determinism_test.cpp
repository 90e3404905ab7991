// Each winning replay of a level, and each input script the game ships,
// played in a fresh world must move every character and guard exactly as the
// hashes stored in hashes/ say, on every build. To record them anew after a
// deliberate change (a new level, a retuned guard):
//   DETERMINISM_RECORD=1 ctest --preset dev -L determinism
// writes hashes/<replay>.hash for every replay; commit the files it writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/determinism/replay_hashes.h"

namespace {

namespace fs = std::filesystem;

struct Replay {
    std::string name;
    fs::path file;
    int level = 1;
};

// Names the replay in test listings instead of dumping its bytes.
void PrintTo(const Replay& replay, std::ostream* out) {
    *out << replay.file.string() << " from level " << replay.level;
}

// NN for "level_NN_win.txt", 0 for any other name.
int WinningReplayLevel(const std::string& file) {
    const std::string prefix = "level_";
    const std::string suffix = "_win.txt";
    if (file.size() <= prefix.size() + suffix.size() || !file.starts_with(prefix) ||
        !file.ends_with(suffix)) {
        return 0;
    }
    const std::string digits =
        file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    if (digits.size() > 4 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    return std::stoi(digits);
}

// Every replay present: tests/levels/level_NN_win.txt plays from level NN;
// the scripts under assets/scripts/ play the game from its first level.
std::vector<Replay> FindReplays() {
    std::vector<Replay> replays;
    const fs::path root(SOURCE_DIR);
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(root / "tests" / "levels", error)) {
        if (const int level = WinningReplayLevel(entry.path().filename().string()); level > 0) {
            replays.push_back({entry.path().stem().string(), entry.path(), level});
        }
    }
    for (const fs::directory_entry& entry :
         fs::directory_iterator(root / "assets" / "scripts", error)) {
        if (entry.path().extension() == ".txt") {
            replays.push_back({entry.path().stem().string(), entry.path(), 1});
        }
    }
    std::ranges::sort(replays, {}, &Replay::name);
    return replays;
}

fs::path HashFile(const Replay& replay) {
    return fs::path(SOURCE_DIR) / "tests" / "determinism" / "hashes" / (replay.name + ".hash");
}

class DeterminismTest : public ::testing::TestWithParam<Replay> {};

TEST_P(DeterminismTest, EveryFrameMatchesTheStoredHashes) {
    const Replay& replay = GetParam();
    std::string problem;
    const auto played = ReplayHashes::Play(replay.file.string(), replay.level, problem);
    ASSERT_TRUE(played.has_value()) << problem;
    ASSERT_FALSE(played->empty());

    // A second game in the same process: nothing a first game leaves behind
    // may steer the next.
    const auto again = ReplayHashes::Play(replay.file.string(), replay.level, problem);
    ASSERT_TRUE(again.has_value()) << problem;
    ASSERT_EQ(*again, *played) << "a second play of " << replay.name << " in one process differs";

    const fs::path hashFile = HashFile(replay);
    if (std::getenv("DETERMINISM_RECORD") != nullptr) {
        std::ofstream(hashFile) << ReplayHashes::Format(*played);
        GTEST_SKIP() << "recorded " << played->size() << " frames into " << hashFile;
    }
    std::ifstream in(hashFile);
    ASSERT_TRUE(in) << hashFile << " is missing; record it with DETERMINISM_RECORD=1";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto stored = ReplayHashes::Parse(text, problem);
    ASSERT_TRUE(stored.has_value()) << hashFile << ": " << problem;

    const std::size_t common = std::min(stored->size(), played->size());
    for (std::size_t i = 0; i < common; ++i) {
        ASSERT_EQ((*played)[i], (*stored)[i])
            << replay.name << ": the characters first differ at frame " << i + 1;
    }
    EXPECT_EQ(played->size(), stored->size())
        << replay.name << ": the game now runs a different number of frames";
}

TEST(ReplayHashesTest, TheStoredFormatReadsBackAndBadLinesAreNamed) {
    const std::vector<std::uint64_t> hashes = {0x0123456789abcdefULL, 0, ~0ULL};
    std::string problem;
    EXPECT_EQ(ReplayHashes::Parse(ReplayHashes::Format(hashes), problem), hashes) << problem;

    const std::pair<std::string, std::string> bad[] = {
        {"1 00\n3 01\n", "line 2: expected the frame number and its hash, found \"3 01\""},
        {"1 xyz\n", "line 1: expected the frame number and its hash, found \"1 xyz\""},
        {"1 0123456789abcdef0\n",
         "line 1: expected the frame number and its hash, found \"1 0123456789abcdef0\""},
    };
    for (const auto& [text, expected] : bad) {
        EXPECT_FALSE(ReplayHashes::Parse(text, problem).has_value()) << text;
        EXPECT_EQ(problem, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, DeterminismTest, ::testing::ValuesIn(FindReplays()),
                         [](const ::testing::TestParamInfo<Replay>& param) {
                             return param.param.name;
                         });

}  // namespace
