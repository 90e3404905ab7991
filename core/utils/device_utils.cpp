/*
 * Classifies the device from the engine's screen size, combining shape with physical diagonal.
 */
#include "core/utils/device_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"

namespace Norvale::Core::Runtime::Utils {

float DeviceUtils::DeviceDiagonalSizeInInches() {
    const float dpi = engine::Screen::dpi();
    const float widthInches = static_cast<float>(engine::Screen::width()) / dpi;
    const float heightInches = static_cast<float>(engine::Screen::height()) / dpi;
    return std::sqrt(widthInches * widthInches + heightInches * heightInches);
}

DeviceType DeviceUtils::GetDeviceType() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Longer side over shorter, so rotating the device does not change the result.
    const float ratio =
        static_cast<float>(std::max(width, height)) / static_cast<float>(std::min(width, height));
    // Both tests must pass: 2048 x 1536 at 264 dpi has ratio 1.33 and 9.7 inches, so it is a
    // tablet.
    return ratio < 1.6f && DeviceDiagonalSizeInInches() > 6.5f ? DeviceType::Tablet
                                                               : DeviceType::Phone;
}

}  // namespace Norvale::Core::Runtime::Utils
