/*
 * Measures how long one vision cone's fan of rays takes to cast. The page's function clears
 * Module.coneTiming and calls the exported C++ function, which casts the fan and stores its
 * numbers through ReportConeTiming for the script to return. When the C++ side returns early
 * nothing is stored, so the page gets null.
 */
#include "app/web/page_cone_timing.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/transform.h"
#include "game/enemies/field_of_view.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"

namespace {

// A second argument left out becomes 0, which the C++ side takes as a wish for the cone's own ray
// count.
EM_JS(void, InstallTimingHook, (), {
    Module.timeConeFan = function(count, rays) {
        Module.coneTiming = null;
        Module._PageTimeConeFan(count, rays || 0);
        return Module.coneTiming;
    };
});

EM_JS(void, ReportConeTiming, (int rays, double microseconds), {
    var timing = {};
    timing.rays = rays;
    timing.microseconds = microseconds;
    Module.coneTiming = timing;
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void PageTimeConeFan(int count, int rays) {
    const GameController* controller = GameController::Instance();
    if (controller == nullptr || !controller->level || count <= 0) {
        return;
    }
    const std::vector<FieldOfView*> cones =
        controller->level->GetComponentsInChildren<FieldOfView>();
    if (cones.empty()) {
        return;
    }
    const FieldOfView& cone = *cones.front();
    // The cone's own fan, one ray per step of its arc and both edges, unless
    // a ray count is asked for, to compare with a fan of that many rays.
    const int own =
        static_cast<int>(std::nearbyint(cone.viewAngle * static_cast<float>(cone.meshResolution)));
    // A fan of n steps has n + 1 rays: asking for 31 gives 30 steps, while a view angle of 90 at a
    // resolution of 1 gives 90 steps and 91 rays. At least one step is kept because the loop below
    // divides by it.
    const int steps = std::max(1, rays > 1 ? rays - 1 : own);
    const float yaw = cone.transform()->eulerAngles().y;
    std::vector<engine::Vector3> directions;
    for (int i = 0; i <= steps; ++i) {
        // With a yaw of 0 and a view angle of 90 the angles run from -45 to 45.
        const float angle = yaw - cone.viewAngle * 0.5f +
                            cone.viewAngle * static_cast<float>(i) / static_cast<float>(steps);
        directions.push_back(cone.DirFromAngle(angle, true));
    }
    std::vector<engine::RaycastHit> hits(directions.size());
    const engine::Vector3 origin = cone.transform()->position();
    const bool synced = engine::Physics::autoSyncTransforms();
    // This setting is shared with the rest of the game, so the value found before is put back
    // after the loop.
    engine::Physics::SetAutoSyncTransforms(false);
    const double start = emscripten_get_now();
    for (int i = 0; i < count; ++i) {
        engine::Physics::RaycastMany(origin, directions, hits, cone.viewRadius, cone.obstacleMask);
    }
    const double milliseconds = emscripten_get_now() - start;
    engine::Physics::SetAutoSyncTransforms(synced);
    // The total is turned into microseconds and shared among the casts: 5 ms for 100 casts makes
    // 50 a fan.
    ReportConeTiming(static_cast<int>(directions.size()), milliseconds * 1000.0 / count);
}

void PageConeTiming::Install() {
    InstallTimingHook();
}
