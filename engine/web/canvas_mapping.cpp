#include "engine/web/canvas_mapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasMapping::CanvasMapping(double cssWidth, double cssHeight, double pixelRatio)
    : cssWidth_(std::isfinite(cssWidth) ? std::max(cssWidth, 1.0) : 1.0),
      cssHeight_(std::isfinite(cssHeight) ? std::max(cssHeight, 1.0) : 1.0),
      pixelRatio_(std::isfinite(pixelRatio) && pixelRatio > 0.0 ? pixelRatio : 1.0),
      drawableWidth_(std::max(1, static_cast<int>(std::lround(cssWidth_ * pixelRatio_)))),
      drawableHeight_(std::max(1, static_cast<int>(std::lround(cssHeight_ * pixelRatio_)))) {}

Vector2 CanvasMapping::ToScreen(double cssX, double cssY) const {
    // Scaled by the rounded drawable size, so the canvas's far edge lands
    // on the far pixel edge however the ratio rounded.
    const double sx = drawableWidth_ / cssWidth_;
    const double sy = drawableHeight_ / cssHeight_;
    return Vector2{static_cast<float>(cssX * sx), static_cast<float>(drawableHeight_ - cssY * sy)};
}

}  // namespace engine
