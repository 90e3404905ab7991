/*
 * Writes a small image as a PNG into a folder made afresh for each test and checks both outcomes:
 * a file with the PNG signature and a silent log, or a false result with one logged error and
 * nothing left at the path.
 */
#include "engine/render/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/log_capture.h"

namespace engine {
namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        // Process ids are reused, so a run that was cut off may have left a folder of this name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ScreenshotTest() override { std::filesystem::remove_all(folder); }

    // Other builds of the project may run this test at the same time.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("screenshot_test_" + std::to_string(getpid()));
    const Texture image{4, 3};
    LogCapture log;
};

TEST_F(ScreenshotTest, WritesAWholePng) {
    const std::filesystem::path path = folder / "shot.png";
    ASSERT_TRUE(Screenshot::WritePng(image, path.string()));
    std::ifstream file(path, std::ios::binary);
    std::string signature(8, '\0');
    file.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    EXPECT_TRUE(log.Entries().empty());
}

// A full disk once left a cut-off PNG and was reported as success.
TEST_F(ScreenshotTest, AFullDiskIsAFailureAndLeavesNoFileBehind) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    }
    const std::filesystem::path path = folder / "full.png";
    // Writes to /dev/full fail with "no space left", and the link puts that device behind an
    // ordinary path in the test folder.
    std::filesystem::create_symlink("/dev/full", path);
    EXPECT_FALSE(Screenshot::WritePng(image, path.string()));
    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{{LogLevel::Error, "Screenshot: cannot write " + path.string() +
                                                           ": No space left on device"}}));
    // exists() would follow a link to the device, while is_symlink() looks at the link itself.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
}

}  // namespace
}  // namespace engine
