#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text read from a file or typed by a user, put in a message. Whatever the
// bytes, the message stays one readable line: control characters are
// escaped as JSON writes them ("\u0000"), bytes that are not UTF-8 as
// "\x80", and an excerpt keeps a long word from filling the screen.
class QuotedText {
public:
    // The most of a word an excerpt quotes, in bytes.
    static constexpr std::size_t kExcerptBytes = 40;

    // `text` whole, in double quotes and escaped.
    static std::string Quote(std::string_view text);
    // As Quote, but only the first kExcerptBytes of a longer text, cut
    // between characters and followed by "...".
    static std::string Excerpt(std::string_view text);
};

}  // namespace engine
