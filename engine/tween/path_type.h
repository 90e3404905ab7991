#pragma once

#include <cstdint>

namespace engine {

// The curve drawn through a path's points. The values are the ones level data
// stores, so they never change.
enum class PathType : std::uint8_t {
    // Straight segments from point to point.
    Linear = 0,
    // A smooth curve through every point; the first and last points act as
    // their own outer neighbours, so the curve starts and ends on them.
    CatmullRom = 1,
    // Anchors with two control points between each pair: anchor, control,
    // control, anchor, ... The curve passes through the anchors only. A
    // shorter tail (one or two points after the last full group) ends the
    // path with a straight or quadratic piece, so every point still shapes it.
    CubicBezier = 2,
};

// How a path tween orients its transform. Values as stored in level data.
enum class PathMode : std::uint8_t {
    // Position only; the rotation is left alone.
    Ignore = 0,
    // Look-ahead turns the transform freely in three dimensions.
    Full3D = 1,
};

// Gives scene files the names of the values.
void RegisterPathType();

}  // namespace engine
