/*
 * Reaches localStorage through small JavaScript functions that catch the browser's exceptions and
 * return a code or empty text instead. Get asks for the length first, sizes a buffer by it and
 * then copies the text out; Has needs only the length.
 */
#include "engine/web/web_storage.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Both must match the literals StorageLength returns. They are negative because 0 is a real
// length, that of empty text kept under a key.
constexpr int kMissing = -1;
constexpr int kUnavailable = -2;

// Written without === and !==: the preprocessor splits those tokens.
EM_JS(int, StorageLength, (const char* key), {
    try {
        var value = localStorage.getItem(UTF8ToString(key));
        return value == null ? -1 : lengthBytesUTF8(value);
    } catch (error) {
        return -2;
    }
});

EM_JS(void, StorageCopy, (const char* key, char* out, int size), {
    try {
        var value = localStorage.getItem(UTF8ToString(key));
        stringToUTF8(value == null ? "" : value, out, size);
    } catch (error) {
        stringToUTF8("", out, size);
    }
});

EM_JS(int, StorageSet, (const char* key, const char* value), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (error) {
        return 0;
    }
});

// The new key is written before the old one is removed, so a write the browser refuses leaves the
// text where it was.
EM_JS(int, StorageMove, (const char* from, const char* to), {
    try {
        var value = localStorage.getItem(UTF8ToString(from));
        if (value == null) {
            return 0;
        }
        localStorage.setItem(UTF8ToString(to), value);
        localStorage.removeItem(UTF8ToString(from));
        return 1;
    } catch (error) {
        return 0;
    }
});

}  // namespace

WebStorage::Result WebStorage::Get(const std::string& key, std::size_t limit, std::string& value) {
    const int length = StorageLength(key.c_str());
    if (length == kMissing) {
        return Result::Missing;
    }
    if (length == kUnavailable) {
        return Result::Unavailable;
    }
    // One byte more than the text, for the terminating null stringToUTF8 writes.
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    StorageCopy(key.c_str(), text.data(), static_cast<int>(text.size()));
    value.assign(text.data(), std::min(static_cast<std::size_t>(length), limit));
    return Result::Found;
}

bool WebStorage::Has(const std::string& key) {
    // Empty text counts as present; unavailable storage reads as absent.
    return StorageLength(key.c_str()) >= 0;
}

bool WebStorage::Set(const std::string& key, const std::string& value) {
    return StorageSet(key.c_str(), value.c_str()) == 1;
}

bool WebStorage::Move(const std::string& from, const std::string& to) {
    return StorageMove(from.c_str(), to.c_str()) == 1;
}

}  // namespace engine
