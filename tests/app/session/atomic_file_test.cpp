/*
 * Saves one player profile over another through AtomicFile::Replace, breaks the save at each byte
 * in turn, and checks what a reader then finds at the path. The fixture gives each test its own
 * folder, one target file and two profiles that differ, so the profile read back tells which save
 * won. One writer that stops after a byte budget serves two tests: in one its stop returns an
 * error, in the other it ends a forked child. Both loops put the old profile back before each
 * round, so no round depends on the one before.
 */
#include "app/session/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/session/profile_file.h"
#include "game/common/profile_json.h"

namespace {

// A folder of its own per test, since builds of the project may run the
// tests at the same time.
class AtomicFileTest : public ::testing::Test {
protected:
    // The process id keeps parallel runs apart and the test name keeps tests apart. The folder is
    // emptied first because a run that died may have left one under the same id, and stray files
    // would upset FilesInFolder().
    AtomicFileTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("atomic_file_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        oldProfile_.Level = 2;
        oldProfile_.WonLevels = {0, 1};
        newProfile_.Level = 3;
        newProfile_.FurthestLevel = 3;
        newProfile_.WonLevels = {0, 1, 2};
        newProfile_.Settings.Vibration = false;
    }
    ~AtomicFileTest() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path File() const { return folder_ / "profile.json"; }
    std::string OldText() const { return ProfileJson::Write(oldProfile_); }
    std::string NewText() const { return ProfileJson::Write(newProfile_); }

    // Gives nullopt when the text is no profile. A file that cannot be opened leaves the text
    // empty.
    std::optional<PlayerProfile> ReadBack() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string problem;
        return ProfileJson::Read(text.str(), problem);
    }
    // Counts direct entries of any kind, so a leftover temporary file shows as 2.
    int FilesInFolder() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) {
            ++count;
        }
        return count;
    }
    void SaveOld() {
        std::string problem;
        ASSERT_TRUE(AtomicFile::Replace(File(), OldText(), problem)) << problem;
    }

    // Writes what fits in `budget` bytes, then calls `stop` (which fails the
    // write or ends the program).
    template <class Stop>
    static AtomicFile::Writer StoppingAfter(std::size_t budget, Stop stop) {
        // `written` lives in the closure and adds up over calls. With a budget of 5 and 12 bytes
        // to write, the first call writes 5 and reports a short write; the next call, for the
        // other 7, finds the budget spent and runs `stop`. A budget of 0 stops at the first call.
        return [budget, stop, written = std::size_t{0}](int descriptor, const char* data,
                                                        std::size_t size) mutable -> long {
            if (written >= budget) {
                return stop();
            }
            const std::size_t count = std::min(size, budget - written);
            written += count;
            return ::write(descriptor, data, count);
        };
    }

    std::filesystem::path folder_;
    PlayerProfile oldProfile_;
    PlayerProfile newProfile_;
};

TEST_F(AtomicFileTest, ASaveThatFailsAtAnyByteLeavesTheOldFileAndNoTemporaryOne) {
    const std::size_t size = NewText().size();
    for (std::size_t budget = 0; budget < size; ++budget) {
        SCOPED_TRACE(budget);
        SaveOld();
        std::string problem;
        const bool saved =
            AtomicFile::Replace(File(), NewText(), problem, StoppingAfter(budget, []() -> long {
                                    errno = ENOSPC;
                                    return -1;
                                }));
        EXPECT_FALSE(saved);
        EXPECT_EQ(problem, "cannot write it: No space left on device");
        EXPECT_EQ(ReadBack(), oldProfile_);
        EXPECT_EQ(FilesInFolder(), 1);
    }
    std::string problem;
    // A budget of exactly `size` lets the whole text through, so this passes only if the writer is
    // not called again after the last byte.
    ASSERT_TRUE(AtomicFile::Replace(File(), NewText(), problem,
                                    StoppingAfter(size, []() -> long { return -1; })))
        << problem;
    EXPECT_EQ(ReadBack(), newProfile_);
}

// The program dies in the middle of the save, with no chance to clean up: a
// child process saves and ends itself after `budget` bytes.
TEST_F(AtomicFileTest, AProgramThatDiesAtAnyByteOfASaveLeavesTheOldOrTheNewProfile) {
    const std::size_t size = NewText().size();
    for (std::size_t budget = 0; budget <= size; ++budget) {
        SCOPED_TRACE(budget);
        SaveOld();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Both ways out of the child use _exit, which skips destructors: the fixture's would
        // delete the folder the parent still reads.
        if (child == 0) {
            std::string problem;
            AtomicFile::Replace(File(), NewText(), problem,
                                StoppingAfter(budget, []() -> long { ::_exit(0); }));
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::optional<PlayerProfile> read = ReadBack();
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(*read == oldProfile_ || *read == newProfile_);
    }
    // Whatever temporary files the deaths left, the next save goes through.
    std::string problem;
    ASSERT_TRUE(AtomicFile::Replace(File(), NewText(), problem)) << problem;
    EXPECT_EQ(ReadBack(), newProfile_);
}

TEST_F(AtomicFileTest, AFileThatCannotBeReplacedIsLeftAsItWas) {
    // A folder that is not empty takes the target's name, so the text can be written but not moved
    // into place. That folder is itself the one entry counted below.
    std::filesystem::create_directories(File());
    std::ofstream(File() / "inside") << "kept";
    std::string problem;
    EXPECT_FALSE(AtomicFile::Replace(File(), NewText(), problem));
    EXPECT_EQ(problem, "cannot put the new one in place: Is a directory");
    EXPECT_TRUE(std::filesystem::exists(File() / "inside"));
    EXPECT_EQ(FilesInFolder(), 1);
}

}  // namespace
