/*
 * Reads, replaces and renames one profile on disk, telling a file that is missing from one that is
 * there but can't be read. Loading reports through the state it returns, while saving and setting
 * aside return false with the reason in `problem`. Nothing stays open between calls, so each goes
 * by what is on disk at that moment.
 */
#include "app/session/profile_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

namespace {

// Enough names for every bad profile a player could ever have set aside.
constexpr int kMostSetAside = 1000;

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path, AtomicFile::Writer writer)
    : path_(std::move(path)), writer_(std::move(writer)) {}

ProfileStore::Loaded ProfileFile::Load(std::size_t limit) {
    Loaded loaded;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path_, error);
    // Tested before `error`, which status() may also set for a missing path: a first run would
    // otherwise come out as Unreadable.
    if (status.type() == std::filesystem::file_type::not_found) {
        return loaded;
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        loaded.state = Loaded::State::Unreadable;
        loaded.problem = error ? "cannot be read: " + error.message() : "is not a file";
        return loaded;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path_.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        loaded.state = Loaded::State::Unreadable;
        loaded.problem = std::string("cannot be read: ") + std::strerror(errno);
        return loaded;
    }
    // With a limit of 100, a 40-byte file gives 40 bytes and a 500-byte one its first 100, still
    // as Read; noticing the cut is up to the caller.
    loaded.text.resize(limit);
    const std::size_t count = std::fread(loaded.text.data(), 1, limit, file.get());
    if (std::ferror(file.get()) != 0) {
        loaded.state = Loaded::State::Unreadable;
        loaded.problem = "cannot be read";
        loaded.text.clear();
        return loaded;
    }
    loaded.text.resize(count);
    loaded.state = Loaded::State::Read;
    return loaded;
}

bool ProfileFile::Save(std::string_view text, std::string& problem) {
    std::error_code error;
    if (path_.has_parent_path()) {
        std::filesystem::create_directories(path_.parent_path(), error);
        if (error) {
            problem =
                "cannot make its folder " + path_.parent_path().string() + ": " + error.message();
            return false;
        }
    }
    return AtomicFile::Replace(path_, text, problem, writer_);
}

bool ProfileFile::SetAside(std::string& problem) {
    for (int tries = 1; tries <= kMostSetAside; ++tries) {
        std::filesystem::path aside = path_;
        aside += tries == 1 ? ".bad" : ".bad." + std::to_string(tries);
        std::error_code error;
        // A name that can't be checked counts as taken, since a rename would replace a file
        // already there.
        if (std::filesystem::exists(aside, error) || error) {
            continue;
        }
        std::filesystem::rename(path_, aside, error);
        if (error) {
            problem = "cannot rename it to " + aside.string() + ": " + error.message();
            return false;
        }
        return true;
    }
    problem = "every name it could be set aside under is taken";
    return false;
}
