/*
 * Gives the shared palette its values, as red, green, blue and alpha from 0 to 1. The long
 * fractions are 8-bit levels divided by 255. Each initialiser stands on its own and reads no other
 * member of the class, so the order of definitions does not matter and colours that happen to be
 * equal can be changed separately.
 */
#include "core/utils/color_utils.h"

namespace Norvale::Core::Runtime::Utils {

// Constant expressions, so every colour is in place before any code runs.
const engine::Color ColorUtils::Yellow = engine::Color::Yellow();
// Green 0.752941 is 192 / 255, which makes this (255, 192, 0) in 8-bit levels.
const engine::Color ColorUtils::Orange = engine::Color(1.0f, 0.752941f, 0.0f, 1.0f);
const engine::Color ColorUtils::Red = engine::Color::Red();
// White at zero alpha. It differs from Shown in alpha alone, so blending between the two changes
// opacity and not hue.
const engine::Color ColorUtils::Faded = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
const engine::Color ColorUtils::Shown = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color ColorUtils::Shown2 = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
// Black at 80% opacity: under ordinary alpha blending a fifth of what lies behind still shows
// through.
const engine::Color ColorUtils::UIBg = engine::Color(0.0f, 0.0f, 0.0f, 0.8f);
// Opaque mid grey, darker than ClickedButton's 0.7; the two differ in brightness and not in
// transparency.
const engine::Color ColorUtils::DisableButton = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color ColorUtils::ClickedButton = engine::Color(0.7f, 0.7f, 0.7f, 1.0f);
const engine::Color ColorUtils::TextOrange = engine::Color(1.0f, 0.682353f, 0.0f, 1.0f);
const engine::Color ColorUtils::TextLightBlue = engine::Color(0.4f, 0.6784314f, 1.0f, 1.0f);
const engine::Color ColorUtils::TextGreen = engine::Color(0.427451f, 0.6980392f, 0.1568628f, 1.0f);
const engine::Color ColorUtils::TextBlue = engine::Color(0.25490198f, 0.78039217f, 1.0f, 1.0f);
const engine::Color ColorUtils::TextUpgrade = engine::Color(0.7490196f, 0.44705883f, 0.0f, 1.0f);
const engine::Color ColorUtils::TextReset =
    engine::Color(0.27450982f, 0.5882353f, 0.16078432f, 1.0f);
const engine::Color ColorUtils::ColorGreenLevelUp =
    engine::Color(0.5137255f, 0.8666667f, 0.14509805f, 1.0f);
const engine::Color ColorUtils::ColorPurpleVip =
    engine::Color(0.79607844f, 0.36078432f, 0.99607843f, 1.0f);
const engine::Color ColorUtils::ColorOrange =
    engine::Color(0.99215686f, 0.6627451f, 0.09803922f, 1.0f);
// Shares its alpha, 78 / 255 or about 31%, with ColorRainEnd, so a blend from one to the other
// shifts the hue at constant opacity. Change both alphas together to keep that.
const engine::Color ColorUtils::ColorRainStart =
    engine::Color(0.1764706f, 0.75686276f, 0.7019608f, 0.30588236f);
const engine::Color ColorUtils::ColorRainEnd =
    engine::Color(0.14509805f, 0.6784314f, 0.8666667f, 0.30588236f);
const engine::Color ColorUtils::TextPink =
    engine::Color(0.7058824f, 0.11764706f, 0.49803922f, 1.0f);
const engine::Color ColorUtils::NormalLeague =
    engine::Color(0.1254902f, 0.6313726f, 0.21960784f, 1.0f);
// The league colours do not resemble the metals in their names: this one is blue (32, 126, 191)
// and SilverLeague is purple (153, 75, 194).
const engine::Color ColorUtils::BronzeLeague =
    engine::Color(0.1254902f, 0.49411765f, 0.7490196f, 1.0f);
const engine::Color ColorUtils::SilverLeague = engine::Color(0.6f, 0.29411766f, 0.7607843f, 1.0f);
const engine::Color ColorUtils::GoldLeague =
    engine::Color(0.8745098f, 0.50980395f, 0.2509804f, 1.0f);
const engine::Color ColorUtils::CloudLock =
    engine::Color(0.89411765f, 0.94509804f, 0.972549f, 1.0f);
const engine::Color ColorUtils::CloudHalloween =
    engine::Color(0.96862745f, 0.92156863f, 1.0f, 1.0f);
const engine::Color ColorUtils::CloudMorning =
    engine::Color(0.32156864f, 0.8235294f, 0.827451f, 1.0f);
const engine::Color ColorUtils::CloudNight =
    engine::Color(0.31764707f, 0.44313726f, 0.7294118f, 1.0f);
// Equal to CloudLock, (228, 241, 248), but a separate value: an edit to one does not reach the
// other.
const engine::Color ColorUtils::CloudButFloor =
    engine::Color(0.89411765f, 0.94509804f, 0.972549f, 1.0f);
// The darker of the two winning banner reds: (157, 17, 36) here against (217, 28, 64) for
// BannerTopWin.
const engine::Color ColorUtils::BannerBottomWin =
    engine::Color(0.6156863f, 0.06666667f, 0.14117648f, 1.0f);
const engine::Color ColorUtils::BannerTopWin =
    engine::Color(0.8509804f, 0.10980392f, 0.2509804f, 1.0f);
const engine::Color ColorUtils::BarSpinWin =
    engine::Color(0.96862745f, 0.85490197f, 0.54509807f, 1.0f);
const engine::Color ColorUtils::XGoldWin =
    engine::Color(0.79607844f, 0.6901961f, 0.40392157f, 1.0f);
// Both losing banner colours are the same grey, level 60, so top and bottom do not contrast as the
// winning pair does.
const engine::Color ColorUtils::BannerBottomLose =
    engine::Color(0.23529412f, 0.23529412f, 0.23529412f, 1.0f);
const engine::Color ColorUtils::BannerTopLose =
    engine::Color(0.23529412f, 0.23529412f, 0.23529412f, 1.0f);
const engine::Color ColorUtils::BarSpinLose =
    engine::Color(0.5647059f, 0.5647059f, 0.5647059f, 1.0f);
const engine::Color ColorUtils::XGoldLose =
    engine::Color(0.45882353f, 0.45882353f, 0.45882353f, 1.0f);
const engine::Color ColorUtils::DailyClose =
    engine::Color(0.45882353f, 0.45882353f, 0.45882353f, 1.0f);
const engine::Color ColorUtils::Daily = engine::Color(0.2627451f, 0.39215687f, 0.69411767f, 1.0f);
const engine::Color ColorUtils::Slot = engine::Color(0.42352942f, 0.3647059f, 0.2509804f, 1.0f);
const engine::Color ColorUtils::YellowLucky = engine::Color(1.0f, 0.8f, 0.0f, 1.0f);
const engine::Color ColorUtils::OrangeLucky = engine::Color(1.0f, 0.54901963f, 0.007843138f, 1.0f);
const engine::Color ColorUtils::RedLucky = engine::Color::Red();
const engine::Color ColorUtils::WinXGoldItem =
    engine::Color(0.9843137f, 0.95686275f, 0.6509804f, 1.0f);
// Not quite neutral: blue is 160 where red and green are 163, which leaves a faintly warm grey.
const engine::Color ColorUtils::LoseXGoldItem =
    engine::Color(0.6392157f, 0.6392157f, 0.627451f, 1.0f);
const engine::Color ColorUtils::BgLoseXGoldItem =
    engine::Color(0.3372549f, 0.36078432f, 0.41960785f, 1.0f);

}  // namespace Norvale::Core::Runtime::Utils
