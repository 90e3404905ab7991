/*
 * Declares a palette of constant colours as static members whose values are kept in
 * color_utils.cpp. Code that includes this header sees only the declarations, so changing a value
 * recompiles that one source file, but the values cannot serve in constant expressions elsewhere.
 * A new colour needs both a declaration here and a definition there, or code that uses it fails to
 * link.
 */
#pragma once

#include "engine/math/color.h"

namespace Norvale::Core::Runtime::Utils {

// Named colours for interface text, banners and effects, shared so code
// names a colour instead of writing its numbers. Read-only by convention.
class ColorUtils {
public:
    // Deleted because the class is only a scope for its constants; no object of it is ever needed.
    ColorUtils() = delete;

    static const engine::Color Yellow;
    static const engine::Color Orange;
    static const engine::Color Red;
    // Faded, Shown and Shown2 are the same white at alpha 0, 1 and 0.5.
    static const engine::Color Faded;
    static const engine::Color Shown;
    static const engine::Color Shown2;
    static const engine::Color UIBg;
    static const engine::Color DisableButton;
    static const engine::Color ClickedButton;
    static const engine::Color TextOrange;
    static const engine::Color TextLightBlue;
    static const engine::Color TextGreen;
    static const engine::Color TextBlue;
    static const engine::Color TextUpgrade;
    static const engine::Color TextReset;
    static const engine::Color ColorGreenLevelUp;
    static const engine::Color ColorPurpleVip;
    static const engine::Color ColorOrange;
    static const engine::Color ColorRainStart;
    static const engine::Color ColorRainEnd;
    static const engine::Color TextPink;
    static const engine::Color NormalLeague;
    static const engine::Color BronzeLeague;
    static const engine::Color SilverLeague;
    static const engine::Color GoldLeague;
    static const engine::Color CloudLock;
    static const engine::Color CloudHalloween;
    static const engine::Color CloudMorning;
    static const engine::Color CloudNight;
    static const engine::Color CloudButFloor;
    static const engine::Color BannerBottomWin;
    static const engine::Color BannerTopWin;
    static const engine::Color BarSpinWin;
    static const engine::Color XGoldWin;
    static const engine::Color BannerBottomLose;
    static const engine::Color BannerTopLose;
    static const engine::Color BarSpinLose;
    static const engine::Color XGoldLose;
    static const engine::Color DailyClose;
    static const engine::Color Daily;
    static const engine::Color Slot;
    static const engine::Color YellowLucky;
    static const engine::Color OrangeLucky;
    // Has the same value as Red but is its own constant, so changing Red leaves it as it is.
    static const engine::Color RedLucky;
    static const engine::Color WinXGoldItem;
    static const engine::Color LoseXGoldItem;
    static const engine::Color BgLoseXGoldItem;
};

}  // namespace Norvale::Core::Runtime::Utils
