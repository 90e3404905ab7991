// The UI font ships cut down to the characters the game shows
// (scripts/subset_font): every string of assets/ must still be drawable
// with it, or some text would show '?' in place of a letter on screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/font.h"

namespace {

std::filesystem::path Assets() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return std::filesystem::path(root != nullptr ? root : ".") / "assets";
}

std::shared_ptr<engine::Font> ShippedFont() {
    return engine::Font::Load((Assets() / "fonts" / "DejaVuSans.ttf").string());
}

// Every string a JSON value holds, its keys too: names and ids end up on
// screen as often as texts do.
void Strings(const nlohmann::json& value, std::vector<std::string>& out) {
    if (value.is_string()) {
        out.push_back(value.get<std::string>());
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            out.push_back(key);
            Strings(item, out);
        }
    } else if (value.is_array()) {
        for (const nlohmann::json& item : value) {
            Strings(item, out);
        }
    }
}

std::string Codes(const std::u32string& characters) {
    std::string codes;
    for (const char32_t c : characters) {
        codes += " U+" + std::to_string(static_cast<unsigned long>(c));
    }
    return codes;
}

TEST(ShippedFontTest, ShowsEveryPrintableAsciiCharacterSoNewTextsNeedNoNewCut) {
    const std::shared_ptr<engine::Font> font = ShippedFont();
    ASSERT_NE(font, nullptr);
    std::string ascii;
    for (char c = ' '; c <= '~'; ++c) {
        ascii += c;
    }
    EXPECT_EQ(font->Uncovered(ascii), U"");
    EXPECT_EQ(font->Uncovered("\xC3\xA9"), U"\u00E9") << "a character left out is reported";
    EXPECT_TRUE(std::filesystem::is_regular_file(Assets() / "fonts" / "LICENSE"))
        << "the font's licence travels beside it";
}

TEST(ShippedFontTest, ShowsEveryStringOfEveryAssetFile) {
    const std::shared_ptr<engine::Font> font = ShippedFont();
    ASSERT_NE(font, nullptr);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets())) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++files;
        std::ifstream stream(entry.path());
        std::vector<std::string> strings;
        Strings(nlohmann::json::parse(stream), strings);
        for (const std::string& text : strings) {
            EXPECT_EQ(font->Uncovered(text), U"")
                << entry.path().lexically_relative(Assets()).generic_string() << ": \"" << text
                << "\" has characters the font lacks (" << Codes(font->Uncovered(text))
                << "); run scripts/subset_font";
        }
    }
    EXPECT_GT(files, 10) << "no asset files found under " << Assets();
}

}  // namespace
