/*
 * Lowers a display's pixel ratio just far enough to keep a surface within the pixel budget.
 */
#include "engine/render/render_scale.h"

#include <algorithm>
#include <cmath>

namespace engine {

double RenderScale::PixelRatio(double width, double height, double pixelRatio) {
    const auto positive = [](double value) {
        return std::isfinite(value) && value > 0.0 ? value : 1.0;
    };
    const double ratio = positive(pixelRatio);
    const double pixels = positive(width) * positive(height) * ratio * ratio;
    // Drawn pixels grow with the square of the ratio, hence the root: 500 x 500 at ratio 4 is
    // 4,000,000 pixels, so the result is 4 * 0.5 = 2.
    return pixels <= kMaxPixels ? ratio : ratio * std::sqrt(kMaxPixels / pixels);
}

}  // namespace engine
