#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where a program keeps the player's profile between runs: a file on the
// desktop, the browser's local storage on the page. The profile keeper reads
// and writes its saved text through it.
class ProfileStore {
public:
    struct Loaded {
        enum class State {
            // Nothing saved yet: a first run.
            Missing,
            Read,
            // Something is there but cannot be read (`problem` says why); it
            // must be left alone, since what it holds is unknown.
            Unreadable
        };
        State state = State::Missing;
        std::string text;
        std::string problem;
    };

    virtual ~ProfileStore() = default;

    // How messages name the profile ("profile.json", a file's path).
    virtual std::string name() const = 0;
    // The saved text, at most `limit` bytes of it, so a huge file is never
    // read whole.
    virtual Loaded Load(std::size_t limit) = 0;
    // Replaces the saved text whole or not at all; false, with `problem`
    // saying why, when it could not.
    virtual bool Save(std::string_view text, std::string& problem) = 0;
    // Keeps the saved text beside itself under its name with ".bad" appended
    // (".bad.2" and on when that is taken, so nothing set aside before is
    // lost) and leaves nothing saved; false, with `problem`, when it could not.
    virtual bool SetAside(std::string& problem) = 0;

protected:
    ProfileStore() = default;
    ProfileStore(const ProfileStore&) = default;
    ProfileStore& operator=(const ProfileStore&) = default;
};
