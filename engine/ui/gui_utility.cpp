/*
 * Builds a scale or rotation about a pivot and multiplies it onto the GUI matrix, where it stays
 * until the matrix is set again.
 */
#include "engine/ui/gui_utility.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/ui/gui.h"

namespace engine {
namespace {

// Moves the pivot to the origin, applies the change and moves back: doubling about x 100 takes 150
// to 200 and leaves 100 in place.
Matrix4x4 AboutPivot(const Matrix4x4& change, Vector2 pivot) {
    return Matrix4x4::Translate({pivot.x, pivot.y, 0.0f}) * change *
           Matrix4x4::Translate({-pivot.x, -pivot.y, 0.0f});
}

}  // namespace

void GUIUtility::ScaleAroundPivot(Vector2 scale, Vector2 pivotPoint) {
    const Matrix4x4 change = Matrix4x4::Scale({scale.x, scale.y, 1.0f});
    // The change stands on the left, so it acts after the current matrix and the pivot is read in
    // that matrix's output space.
    GUI::SetMatrix(AboutPivot(change, pivotPoint) * GUI::matrix());
}

void GUIUtility::RotateAroundPivot(float angle, Vector2 pivotPoint) {
    const float radians = angle * Mathf::kDeg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Matrix4x4 change = Matrix4x4::Identity();
    change(0, 0) = c;
    change(0, 1) = -s;
    change(1, 0) = s;
    change(1, 1) = c;
    GUI::SetMatrix(AboutPivot(change, pivotPoint) * GUI::matrix());
}

}  // namespace engine
