/*
 * Compares a selection of the named colour constants with literal RGBA values, then checks that
 * two of them equal the engine's own yellow and red.
 */
#include "core/utils/color_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvale::Core::Runtime::Utils {
namespace {

using engine::Color;

// `actual` is a reference, so the comparison reads the constant itself rather than a copy; `name`
// only labels a failure.
struct NamedColor {
    std::string name;
    const Color& actual;
    Color expected;
};

// Spot checks across the table, including alphas below one and the colours
// that share their values with another.
TEST(ColorUtilsTest, NamedColoursHaveTheirValues) {
    // Yellow's green of 0.92156863 is 235/255 and its blue of 0.015686275 is 4/255. Faded and
    // Shown2 are both white and differ only in alpha, 0 against 0.5.
    const NamedColor cases[] = {
        {"Yellow", ColorUtils::Yellow, Color(1.0f, 0.92156863f, 0.015686275f, 1.0f)},
        {"Orange", ColorUtils::Orange, Color(1.0f, 0.752941f, 0.0f, 1.0f)},
        {"Faded", ColorUtils::Faded, Color(1.0f, 1.0f, 1.0f, 0.0f)},
        {"Shown2", ColorUtils::Shown2, Color(1.0f, 1.0f, 1.0f, 0.5f)},
        {"UIBg", ColorUtils::UIBg, Color(0.0f, 0.0f, 0.0f, 0.8f)},
        {"TextGreen", ColorUtils::TextGreen, Color(0.427451f, 0.6980392f, 0.1568628f, 1.0f)},
        {"ColorRainEnd", ColorUtils::ColorRainEnd,
         Color(0.14509805f, 0.6784314f, 0.8666667f, 0.30588236f)},
        {"CloudButFloor", ColorUtils::CloudButFloor,
         Color(0.89411765f, 0.94509804f, 0.972549f, 1.0f)},
        {"DailyClose", ColorUtils::DailyClose, Color(0.45882353f, 0.45882353f, 0.45882353f, 1.0f)},
        {"RedLucky", ColorUtils::RedLucky, Color(1.0f, 0.0f, 0.0f, 1.0f)},
        {"BgLoseXGoldItem", ColorUtils::BgLoseXGoldItem,
         Color(0.3372549f, 0.36078432f, 0.41960785f, 1.0f)},
    };
    for (const NamedColor& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
    EXPECT_EQ(ColorUtils::Yellow, Color::Yellow());
    EXPECT_EQ(ColorUtils::Red, Color::Red());
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
