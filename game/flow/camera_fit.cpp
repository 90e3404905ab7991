/*
 * Finds the nearest position from which a perspective camera, its rotation untouched, shows a
 * level's floor and wall colliders inside the screen's margins. LateUpdate calls Fit when the
 * level or the screen size differs from the last success. Fit takes the corners from RoomCorners,
 * turns the margins into screen edges through Share, and searches for the smallest distance at
 * which Offsets leaves a position on both screen axes. The field of view is read but not watched,
 * so changing it alone starts no new fit.
 */
#include "game/flow/camera_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/bounds.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/common/scene_constants.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"

namespace {

const auto kCameraFitFields = [](auto& type) {
    type.Field("canvas", &CameraFit::canvas)
        .Field("top", &CameraFit::top)
        .Field("bottom", &CameraFit::bottom)
        .Field("sides", &CameraFit::sides)
        .Field("border", &CameraFit::border, 0.25f)
        .Field("headroom", &CameraFit::headroom);
};

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// Halvings of the distance search: far below a pixel on any screen.
constexpr int kSearchSteps = 60;

// The room's corners seen from the camera's axes, relative to their centre.
struct Seen {
    float across;
    float up;
    // Along the camera's forward axis: negative for a corner nearer the camera than the centre.
    float depth;
};

// Where the camera may stand along one screen axis at distance `distance`
// back from the room's centre: the offsets that keep every corner between
// the two edges, given as the tangent of the half view times the edge's
// place (-1 to 1).
struct Range {
    float low = -std::numeric_limits<float>::infinity();
    float high = std::numeric_limits<float>::infinity();
    bool empty() const { return low > high; }
    float middle() const { return (low + high) / 2.0f; }
};

// A corner at `along` appears at (along - offset) / reach, and solving that for both edges gives
// its limits. With half tangent 0.5, distance 10 and edges -1 and 1, corners at 2 and -2 of depth
// 0 have reach 5 and allow -3 to 7 and -7 to 3, so the range is -3 to 3. An empty range means the
// camera is too close.
Range Offsets(const std::vector<Seen>& corners, float distance, float halfTangent, bool vertical,
              float lowEdge, float highEdge) {
    Range range;
    for (const Seen& corner : corners) {
        const float along = vertical ? corner.up : corner.across;
        const float reach = (corner.depth + distance) * halfTangent;
        range.low = std::max(range.low, along - highEdge * reach);
        range.high = std::min(range.high, along - lowEdge * reach);
    }
    return range;
}

}  // namespace

void CameraFit::Register() {
    engine::RegisterComponent<CameraFit>("CameraFit", kCameraFitFields);
}

void CameraFit::LateUpdate() {
    GameController* controller = GameController::Instance();
    Level* level = controller != nullptr ? controller->level.Get() : nullptr;
    if (level == nullptr) {
        return;
    }
    if (fitted_.Get() == level && fittedWidth_ == engine::Screen::width() &&
        fittedHeight_ == engine::Screen::height()) {
        return;
    }
    // Only a success is remembered, so a level that cannot be fitted yet is tried again on the
    // next call.
    if (Fit(*level)) {
        fitted_ = level;
        fittedWidth_ = engine::Screen::width();
        fittedHeight_ = engine::Screen::height();
    }
}

bool CameraFit::Fit(const Level& level) {
    engine::Camera* camera = GetComponent<engine::Camera>();
    const std::vector<engine::Vector3> room = RoomCorners(level);
    if (camera == nullptr || camera->orthographic || room.empty()) {
        return false;
    }
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Screen edges as places from -1 (left, bottom) to 1 (right, top).
    const float side = 1.0f - 2.0f * Share(sides, width);
    const float lowEdge = 2.0f * Share(bottom, height) - 1.0f;
    const float highEdge = 1.0f - 2.0f * Share(top, height);
    // The edges must leave a gap: only then does a greater distance widen both ranges, which the
    // search below relies on.
    if (side <= 0.0f || lowEdge >= highEdge) {
        return false;
    }
    // The field of view is the full vertical angle, so half of it gives the upward tangent and the
    // aspect ratio the sideways one: 60 degrees on 1080 by 1920 gives about 0.577 and 0.325.
    const float tanUp = std::tan(camera->fieldOfView * 0.5f * kDegreesToRadians);
    const float tanAcross = tanUp * static_cast<float>(width) / static_cast<float>(height);

    const engine::Transform* pose = transform();
    engine::Vector3 centre;
    for (const engine::Vector3& corner : room) {
        centre += corner;
    }
    centre /= static_cast<float>(room.size());
    std::vector<Seen> corners;
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::Vector3& corner : room) {
        const engine::Vector3 offset = corner - centre;
        corners.push_back({engine::Vector3::Dot(offset, pose->right()),
                           engine::Vector3::Dot(offset, pose->up()),
                           engine::Vector3::Dot(offset, pose->forward())});
        nearest = std::min(nearest, corners.back().depth);
    }
    const auto fits = [&](float distance) {
        return !Offsets(corners, distance, tanUp, true, lowEdge, highEdge).empty() &&
               !Offsets(corners, distance, tanAcross, false, -side, side).empty();
    };
    // Every corner stays in front of the near plane.
    float closest = camera->nearClipPlane - nearest;
    // At least 2, since a `closest` of zero or below would never grow by doubling.
    float farthest = std::max(closest, 1.0f) * 2.0f;
    while (!fits(farthest)) {
        farthest *= 2.0f;
        if (farthest > camera->farClipPlane) {
            return false;
        }
    }
    // `farthest` fits throughout while `closest` is only a lower limit, so the position below is
    // taken from `farthest`.
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (closest + farthest) / 2.0f;
        (fits(middle) ? farthest : closest) = middle;
    }
    const float up = Offsets(corners, farthest, tanUp, true, lowEdge, highEdge).middle();
    const float across = Offsets(corners, farthest, tanAcross, false, -side, side).middle();
    transform()->SetPosition(centre + pose->right() * across + pose->up() * up -
                             pose->forward() * farthest);
    return true;
}

std::vector<engine::Vector3> CameraFit::RoomCorners(const Level& level) const {
    constexpr int kRoomLayers =
        SceneConstants::Layers::GroundMask | SceneConstants::Layers::WallMask;
    bool any = false;
    engine::Bounds room;
    for (const engine::BoxCollider* box : level.GetComponentsInChildren<engine::BoxCollider>()) {
        if ((kRoomLayers & (1 << box->sceneObject()->layer())) == 0) {
            continue;
        }
        const engine::Vector3 half = box->size * 0.5f;
        // Bits 0, 1 and 2 of the index choose the sign on x, y and z: corner 5 is +x, -y, +z. All
        // eight are transformed because a rotated box can have any of them outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 local(box->center.x + ((corner & 1) ? half.x : -half.x),
                                        box->center.y + ((corner & 2) ? half.y : -half.y),
                                        box->center.z + ((corner & 4) ? half.z : -half.z));
            const engine::Vector3 world = box->transform()->TransformPoint(local);
            if (!any) {
                room = engine::Bounds::FromCenterSize(world, engine::Vector3::Zero());
                any = true;
            }
            room.Encapsulate(world);
        }
    }
    if (!any) {
        return {};
    }
    const engine::Vector3 low = room.min() - engine::Vector3(border, 0.0f, border);
    engine::Vector3 high = room.max() + engine::Vector3(border, 0.0f, border);
    // Headroom only raises the top; walls already higher keep their own height.
    high.y = std::max(high.y, headroom);
    std::vector<engine::Vector3> corners;
    corners.reserve(8);
    for (int corner = 0; corner < 8; ++corner) {
        corners.emplace_back((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                             (corner & 4) ? high.z : low.z);
    }
    return corners;
}

// A negative margin counts as zero. A margin of 100 at scale 2 on 1000 pixels is 0.2 of the
// screen, which puts a top edge at 1 - 2 * 0.2 = 0.6.
float CameraFit::Share(float margin, int pixels) const {
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return std::max(margin, 0.0f) * scale / static_cast<float>(pixels);
}
