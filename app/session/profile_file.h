#pragma once

#include <filesystem>

#include "app/session/atomic_file.h"
#include "app/session/profile_store.h"

// The profile as a file on the desktop, saved through AtomicFile; its folder
// is made on the first save.
class ProfileFile : public ProfileStore {
public:
    // `writer` is AtomicFile's: a test's, to stop a save part-way.
    explicit ProfileFile(std::filesystem::path path, AtomicFile::Writer writer = {});

    std::string name() const override { return path_.string(); }
    Loaded Load(std::size_t limit) override;
    bool Save(std::string_view text, std::string& problem) override;
    bool SetAside(std::string& problem) override;

private:
    std::filesystem::path path_;
    AtomicFile::Writer writer_;
};
