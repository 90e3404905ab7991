#include "core/utils/device_utils.h"
#include "tests/support/standard_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/render/screen.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

struct ScreenCase {
    int width;
    int height;
    float dpi;
    float inches;
    DeviceType type;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height << " at " << c.dpi << " dpi";
}

// The screen belongs to a world, so each case gets one of its own.
class DeviceUtilsTest : public ::testing::TestWithParam<ScreenCase> {
private:
    engine::test::StandardWorld world_;
};

TEST_P(DeviceUtilsTest, JudgesTheDeviceFromTheScreenSizeAndDensity) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    engine::Screen::SetDpi(c.dpi);
    EXPECT_NEAR(DeviceUtils::DeviceDiagonalSizeInInches(), c.inches, 0.05f);
    EXPECT_EQ(DeviceUtils::GetDeviceType(), c.type);
}

INSTANTIATE_TEST_SUITE_P(Screens, DeviceUtilsTest,
                         ::testing::Values(
                             // A ratio of exactly 1.6 is a phone however large the screen.
                             ScreenCase{1920, 1200, 200.0f, 11.3f, DeviceType::Phone},
                             ScreenCase{2048, 1536, 264.0f, 9.7f, DeviceType::Tablet},
                             ScreenCase{1080, 1920, 480.0f, 4.6f, DeviceType::Phone},
                             // Square enough but not larger than 6.5 inches.
                             ScreenCase{1300, 1000, 250.0f, 6.56f, DeviceType::Tablet},
                             ScreenCase{1280, 960, 250.0f, 6.4f, DeviceType::Phone}));

TEST_F(DeviceUtilsTest, AScreenOfUnknownDensityIsInfinitelyLarge) {
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetDpi(0.0f);
    EXPECT_TRUE(std::isinf(DeviceUtils::DeviceDiagonalSizeInInches()));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
