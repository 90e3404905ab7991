#pragma once

#include "core/utils/device_type.h"

namespace Norvale::Core::Runtime::Utils {

// The kind of device, judged from the engine's screen: its size in pixels
// and its dots per inch.
class DeviceUtils {
public:
    DeviceUtils() = delete;

    // Infinite when the screen reports 0 dots per inch.
    static float DeviceDiagonalSizeInInches();
    // A tablet has a screen of more than 6.5 inches that is squarer than
    // 1.6 : 1; a larger screen of a long, thin shape is still a phone.
    static DeviceType GetDeviceType();
};

}  // namespace Norvale::Core::Runtime::Utils
