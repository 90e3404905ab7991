#pragma once

#include "engine/math/vector2.h"

namespace engine {

// How the page's CSS pixels, in which the browser reports the canvas's size
// and every pointer, map to the drawable pixels the game works in: the
// canvas holds the device's pixel ratio times its CSS size, and the game
// counts from the bottom left where the page counts from the top left.
class CanvasMapping {
public:
    // A ratio that is not a positive number counts as 1, and a size below
    // one pixel as one pixel, so a page mid-layout never yields an empty or
    // undefined canvas.
    CanvasMapping(double cssWidth, double cssHeight, double pixelRatio);

    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    // The screen's density: a CSS inch is 96 CSS pixels.
    float dpi() const { return static_cast<float>(96.0 * pixelRatio_); }
    // A point given in CSS pixels from the canvas's top-left corner.
    Vector2 ToScreen(double cssX, double cssY) const;

private:
    double cssWidth_;
    double cssHeight_;
    double pixelRatio_;
    int drawableWidth_;
    int drawableHeight_;
};

}  // namespace engine
