#pragma once

#include <cstdint>

namespace engine {

// The fields of an Android display-metrics object, as the default display of
// the current activity fills them.
struct JavaDisplayMetrics {
    float density = 0.0f;
    std::int32_t densityDpi = 0;
    std::int32_t heightPixels = 0;
    std::int32_t widthPixels = 0;
    float scaledDensity = 0.0f;
    float xdpi = 0.0f;
    float ydpi = 0.0f;

    bool operator==(const JavaDisplayMetrics&) const = default;
};

}  // namespace engine
