#include "game/player/draw_line.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"
#include "game/common/scene_constants.h"
#include "game/player/player.h"

namespace {

const auto kDrawLineFields = [](auto& type) {
    type.Field("trail", &DrawLine::trail)
        .Required()
        .Field("delta_distance", &DrawLine::delta_distance, 0.5f)
        .Field("pressSound", &DrawLine::pressSound)
        .Field("releaseSound", &DrawLine::releaseSound);
};

constexpr int kPrimaryButton = 0;
// Farther than any room is deep, seen from the camera.
constexpr float kMaxRayDistance = 1000.0f;
// The route line and the trail float this high above the floor so the floor
// never hides them.
constexpr float kLineHeight = 0.1f;

engine::Vector3 Raised(engine::Vector3 point) {
    return {point.x, point.y + kLineHeight, point.z};
}

}  // namespace

void DrawLine::Register() {
    engine::RegisterComponent<DrawLine>("DrawLine", kDrawLineFields);
}

void DrawLine::Update() {
    // All three run every frame, so a press also takes the floor point under
    // the finger, and a press and release in one frame still hands over.
    Press();
    Drag();
    Release();
}

void DrawLine::OnDisable() {
    if (!isDrag) {
        return;
    }
    isDrag = false;
    player = nullptr;
    if (trail) {
        trail->SetEnabled(false);
    }
}

void DrawLine::Press() {
    if (!engine::Input::GetMouseButtonDown(kPrimaryButton) ||
        !CastPointer(SceneConstants::Layers::PlayerMask)) {
        return;
    }
    Player* pressed = hit.collider->GetComponent<Player>();
    if (pressed == nullptr) {
        engine::Log::Warning("DrawLine: '" + hit.collider->name() +
                             "' is on the character layer but has no Player");
        return;
    }
    player = pressed;
    // The character's origin, on the floor, rather than the point struck on
    // its collider.
    start = hit.transform()->position();
    path = {start};
    pathLine = {Raised(start)};
    isDrag = true;
    // The trail's object still stands where the last drag ended; left there,
    // its first frame would streak from that spot to the press.
    trail->transform()->SetPosition(Raised(start));
    trail->Clear();
    trail->AddPosition(Raised(start));
    trail->SetEnabled(true);
    if (pressSound) {
        pressSound->Play();
    }
}

void DrawLine::Drag() {
    if (!engine::Input::GetMouseButton(kPrimaryButton) || !isDrag ||
        !CastPointer(SceneConstants::Layers::GroundMask)) {
        return;
    }
    if (engine::Vector3::Distance(hit.point, start) <= delta_distance ||
        CrossesWall(start, hit.point)) {
        return;
    }
    start = hit.point;
    trail->transform()->SetPosition(Raised(hit.point));
    pathLine.push_back(Raised(hit.point));
    path.push_back(hit.point);
}

void DrawLine::Release() {
    if (!engine::Input::GetMouseButtonUp(kPrimaryButton) || !isDrag) {
        return;
    }
    isDrag = false;
    trail->SetEnabled(false);
    if (player) {
        if (releaseSound) {
            releaseSound->Play();
        }
        player->DrawLine(path, pathLine);
    }
}

bool DrawLine::CrossesWall(engine::Vector3 from, engine::Vector3 to) {
    // Walls stand on the floor, so the segment is tested at the route line's
    // height, clear of the floor's own surface.
    const engine::Vector3 origin = Raised(from);
    const engine::Vector3 step = Raised(to) - origin;
    const float length = step.Magnitude();
    return length > 0.0f && engine::Physics::Raycast(origin, step / length, length,
                                                     SceneConstants::Layers::WallMask);
}

bool DrawLine::CastPointer(int layerMask) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        if (!reportedNoCamera_) {
            engine::Log::Error(
                "DrawLine: the scene has no main camera to cast the pointer from, "
                "so no route can be drawn");
            reportedNoCamera_ = true;
        }
        return false;
    }
    reportedNoCamera_ = false;
    ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    return engine::Physics::Raycast(ray, hit, kMaxRayDistance, layerMask);
}
