// Advancing 2,000 path tweens for one frame through the tween system, against
// walking the same measured curves by hand: the difference is what the
// system's timing, easing, loops and liveness checks cost.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/path_curve.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace {

using engine::PathCurve;
using engine::PathType;
using engine::Transform;
using engine::Vector3;

constexpr int kTweens = 2000;
constexpr float kSpeed = 3.0f;
// A fraction of the curve's length, not a distance: on a curve 20 units long the hand walk looks 2
// units ahead.
constexpr float kLookAhead = 0.1f;
constexpr float kFrame = engine::World::kDefaultFixedStep;

// A winding route of twelve points like a drawn one, different for each mover.
std::vector<Vector3> Route(int index) {
    std::vector<Vector3> points;
    // Integer division and remainder lay the origins out in rows of 50, so mover 123 gets x = 23
    // and z = 2.
    const Vector3 origin{static_cast<float>(index % 50), 0.0f, static_cast<float>(index / 50)};
    for (int i = 0; i < 12; ++i) {
        // Successive points turn by 0.7 radians while x also advances by one. The twelfth point is
        // therefore 7.7 radians past the first, a little over a full turn. The index term shifts
        // the starting angle, so routes differ in shape as well as in place.
        const float angle = static_cast<float>(i) * 0.7f + static_cast<float>(index) * 0.13f;
        points.push_back(origin + Vector3{std::sin(angle) * 3.0f + static_cast<float>(i), 0.0f,
                                          std::cos(angle) * 3.0f});
    }
    return points;
}

// Create takes no world argument, so callers construct their World first. Each mover starts on the
// first point of its own route.
std::vector<Transform*> Movers() {
    std::vector<Transform*> movers;
    for (int i = 0; i < kTweens; ++i) {
        Transform* transform = engine::SceneObject::Create("mover")->transform();
        transform->SetPosition(Route(i).front());
        movers.push_back(transform);
    }
    return movers;
}

void BM_Advance2000PathTweens(benchmark::State& state) {
    engine::World world;
    engine::TweenSystem& system = world.Install<engine::TweenSystem>();
    const std::vector<Transform*> movers = Movers();
    for (int i = 0; i < kTweens; ++i) {
        // The route, the curve type and the final 10 match what the hand walk passes to PathCurve,
        // so both cases follow the same curves.
        engine::Tween::Path(*movers[i], Route(i), kSpeed, PathType::CatmullRom,
                            engine::PathMode::Full3D, 10)
            .SetSpeedBased()
            .SetLookAt(kLookAhead)
            .SetLoops(-1, engine::LoopType::BackAndForth);
    }
    for (auto _ : state) {
        // Updating the system directly, not stepping the world, keeps the rest of a frame's work
        // out of the timing.
        system.Update(kFrame);
    }
    benchmark::DoNotOptimize(movers.front()->position());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance2000PathTweens)->Unit(benchmark::kMicrosecond);

void BM_Walk2000CurvesByHand(benchmark::State& state) {
    engine::World world;
    const std::vector<Transform*> movers = Movers();
    std::vector<PathCurve> curves;
    curves.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        curves.emplace_back(Route(i), PathType::CatmullRom, 10);
    }
    // Distance covered so far on each curve, carried from one iteration to the next so that the
    // movers keep advancing.
    std::vector<float> travelled(kTweens, 0.0f);
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            const PathCurve& curve = curves[i];
            // Wraps the distance into the curve's length: on a curve of length 40, a distance of
            // 40.02 becomes 0.02 and the mover jumps back to the start, where the tweens above
            // turn round instead.
            travelled[i] = std::fmod(travelled[i] + kSpeed * kFrame, curve.Length());
            const Vector3 position = curve.PointAtDistance(travelled[i]);
            const Vector3 ahead = curve.PointAtDistance(travelled[i] + kLookAhead * curve.Length());
            movers[i]->SetPositionAndRotation(position,
                                              engine::Quaternion::LookRotation(ahead - position));
        }
    }
    benchmark::DoNotOptimize(movers.front()->position());
    // One item is one mover advanced by one frame, in both cases.
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Walk2000CurvesByHand)->Unit(benchmark::kMicrosecond);

}  // namespace
