#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The page's local storage: text kept by the browser for the page's origin
// across reloads. A browser may refuse it (a private window, storage
// switched off, the quota full); every call then says so instead of
// throwing into the game.
class WebStorage {
public:
    enum class Result { Found, Missing, Unavailable };

    // The text under `key`, at most `limit` bytes of it as UTF-8.
    static Result Get(const std::string& key, std::size_t limit, std::string& value);
    static bool Has(const std::string& key);
    // False when the browser would not keep it.
    static bool Set(const std::string& key, const std::string& value);
    // Moves the text under `from` to `to`, as the browser holds it.
    static bool Move(const std::string& from, const std::string& to);
};

}  // namespace engine
