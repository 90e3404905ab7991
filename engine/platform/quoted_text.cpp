#include "engine/platform/quoted_text.h"

namespace engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

// How many bytes the UTF-8 character starting at `at` takes, or 0 when the
// bytes there are not one: a stray or overlong lead, a surrogate, a code
// point past U+10FFFF or a sequence cut short.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string QuotedText::Quote(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = CharacterLength(text, at);
        if (length == 0) {
            quoted += "\\x";
        } else if (byte < 0x20 || byte == 0x7f) {
            quoted += "\\u00";
        } else {
            quoted.append(text, at, length);
            at += length;
            continue;
        }
        quoted += kHex[byte >> 4];
        quoted += kHex[byte & 0xf];
        ++at;
    }
    return quoted + "\"";
}

std::string QuotedText::Excerpt(std::string_view text) {
    if (text.size() <= kExcerptBytes) {
        return Quote(text);
    }
    // A character that straddles the cut goes whole to the part left out;
    // bytes that are not UTF-8 are cut where they fall.
    std::size_t cut = kExcerptBytes;
    std::size_t lead = cut;
    while (lead + 3 > cut && IsContinuation(static_cast<unsigned char>(text[lead]))) {
        --lead;
    }
    if (CharacterLength(text, lead) > cut - lead) {
        cut = lead;
    }
    return Quote(std::string(text.substr(0, cut)) + "...");
}

}  // namespace engine
