#pragma once

#include "engine/math/vector2.h"

namespace engine {

// Axis-aligned rectangle from its corner (x, y) with a width and height; in
// GUI space the corner is the top left, in screen space the bottom left.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Half-open: the low edges belong to the rectangle, the high edges to its
    // neighbour, so a point on a shared edge is inside exactly one of two
    // tiled rectangles. A negative width or height spans the other way.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= Low(x, width) && point.x < High(x, width) && point.y >= Low(y, height) &&
               point.y < High(y, height);
    }
    // Rectangles that only touch along an edge do not overlap.
    constexpr bool Overlaps(Rect other) const {
        return Low(other.x, other.width) < High(x, width) &&
               High(other.x, other.width) > Low(x, width) &&
               Low(other.y, other.height) < High(y, height) &&
               High(other.y, other.height) > Low(y, height);
    }

    constexpr bool operator==(const Rect&) const = default;

private:
    static constexpr float Low(float start, float extent) {
        return extent < 0.0f ? start + extent : start;
    }
    static constexpr float High(float start, float extent) {
        return extent < 0.0f ? start : start + extent;
    }
};

}  // namespace engine
