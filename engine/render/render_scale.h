#pragma once

namespace engine {

// How finely frames are drawn on a display, the same on every back end. The
// pixels a frame fills are what a weak phone's GPU, or a software renderer,
// runs out of first, and a phone's display has more of them than anyone can
// tell apart at arm's length: a surface is drawn at its display's density
// only up to kMaxPixels drawn pixels, and more coarsely beyond, then scaled
// up to fill it. Multisampling, which costs as much again per pixel, is kept
// for displays whose pixels are large enough to show stair steps.
class RenderScale {
public:
    // About a 720 x 1280 phone screen's worth.
    static constexpr double kMaxPixels = 1.0e6;
    // From this many device pixels per CSS pixel (per point on a desktop)
    // an edge's steps are too fine to see.
    static constexpr double kSmallPixelRatio = 2.0;

    // The pixels a frame is drawn at per CSS pixel (point) of a surface
    // `width` x `height` CSS pixels big on a display of `pixelRatio` device
    // pixels each: the display's own ratio while the drawn pixels stay within
    // the budget, less beyond it. A ratio or size that is not a positive
    // number counts as 1.
    static double PixelRatio(double width, double height, double pixelRatio);
    // Whether to multisample on a display of `pixelRatio`.
    static bool Multisample(double pixelRatio) { return !(pixelRatio >= kSmallPixelRatio); }
};

}  // namespace engine
