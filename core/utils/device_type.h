/*
 * Tells phones from tablets, with a fixed 32-bit number for each.
 */
#pragma once

#include <cstdint>

namespace Norvale::Core::Runtime::Utils {

enum class DeviceType : std::int32_t { Phone = 0, Tablet = 1 };

}  // namespace Norvale::Core::Runtime::Utils
