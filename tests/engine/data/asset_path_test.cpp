/*
 * Pins how an asset path written in a data file becomes a file name, and the exact message for
 * each path that is refused. ToFile returns the name, or nothing with the problem filled in, so
 * the first test checks the value and the second checks both the refusal and its text.
 */
#include "engine/data/asset_path.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(AssetPathTest, NamesJsonFilesInsideTheAssets) {
    // The extension is added only when it is not there yet. The last case shows that two dots
    // within a longer name are allowed; only a whole part of ".." is refused.
    const std::pair<std::string, std::string> cases[] = {
        {"prefabs/guard", "prefabs/guard.json"},
        {"prefabs/levels/level1.json", "prefabs/levels/level1.json"},
        {"a..b/c", "a..b/c.json"},
    };
    for (const auto& [path, file] : cases) {
        std::string problem;
        EXPECT_EQ(AssetPath::ToFile(path, problem), file) << problem;
    }
}

TEST(AssetPathTest, RefusesPathsThatLeaveTheAssetsOrAreMalformed) {
    // A path can break several rules, and the expected text fixes which one is reported:
    // "/etc/passwd" also begins with an empty part but is named as absolute. A trailing slash
    // counts as an empty last part.
    const std::pair<std::string, std::string> cases[] = {
        {"", "expected an asset path, found an empty one"},
        {"/etc/passwd", "expected a path inside assets/, found the absolute path \"/etc/passwd\""},
        {"../secret",
         "expected a path inside assets/ without empty, '.' or '..' parts, found "
         "\"../secret\""},
        {"prefabs/../../x",
         "expected a path inside assets/ without empty, '.' or '..' parts, "
         "found \"prefabs/../../x\""},
        {"prefabs//x",
         "expected a path inside assets/ without empty, '.' or '..' parts, found "
         "\"prefabs//x\""},
        {"prefabs/",
         "expected a path inside assets/ without empty, '.' or '..' parts, found "
         "\"prefabs/\""},
        {"C:/x", "expected a path with '/' between folders and no drive, found \"C:/x\""},
        {"prefabs\\x",
         "expected a path with '/' between folders and no drive, found "
         "\"prefabs\\x\""},
    };
    for (const auto& [path, expected] : cases) {
        // Fresh for each case, so a message left by an earlier path cannot satisfy the comparison.
        std::string problem;
        EXPECT_FALSE(AssetPath::ToFile(path, problem).has_value()) << path;
        EXPECT_EQ(problem, expected);
    }
}

}  // namespace
}  // namespace engine
