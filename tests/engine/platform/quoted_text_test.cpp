#include "engine/platform/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(QuotedTextTest, EscapesWhatWouldBreakTheLineOrIsNotUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain words", "\"plain words\""},
        {std::string("a\0b\n\r\x7f", 6), "\"a\\u0000b\\u000a\\u000d\\u007f\""},
        {"\xc3\xbc\xe2\x82\xac\xf0\x9f\x99\x82", "\"\xc3\xbc\xe2\x82\xac\xf0\x9f\x99\x82\""},
        // A stray continuation byte, an overlong form, a surrogate, a code
        // point past U+10FFFF, a character cut short and a lead never used.
        {"\x80x", "\"\\x80x\""},
        {"\xc0\xaf", "\"\\xc0\\xaf\""},
        {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
        {"\xf4\x90\x80\x80", "\"\\xf4\\x90\\x80\\x80\""},
        {"\xe2\x82", "\"\\xe2\\x82\""},
        {"\xff", "\"\\xff\""},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(QuotedText::Quote(text), quoted);
    }
}

TEST(QuotedTextTest, AnExcerptQuotesAtMostItsBytesAndNeverSplitsACharacter) {
    const std::string forty(QuotedText::kExcerptBytes, 'a');
    const std::string thirtyNine(QuotedText::kExcerptBytes - 1, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"short", "\"short\""},
        {forty, "\"" + forty + "\""},
        {forty + "b", "\"" + forty + "...\""},
        {std::string(10 << 20, 'w'), "\"" + std::string(QuotedText::kExcerptBytes, 'w') + "...\""},
        // "ü" would straddle the cut, so it goes whole to the part left out.
        {thirtyNine + "\xc3\xbc" + "tail", "\"" + thirtyNine + "...\""},
        // Bytes that are not UTF-8 are cut where they fall.
        {thirtyNine + std::string(8, '\x80'), "\"" + thirtyNine + "\\x80...\""},
    };
    for (const auto& [text, excerpt] : cases) {
        EXPECT_EQ(QuotedText::Excerpt(text), excerpt) << text.substr(0, 50);
    }
}

}  // namespace
}  // namespace engine
