/*
 * Lays out a repeatable room from a box count and a seed, then the directions of the guard's ray
 * fan. The floor and outer walls come first, so a count below five still gives five boxes.
 */
#include "bench/physics/bench_room.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/platform/random_generator.h"

namespace engine::bench {

BenchRoom::BenchRoom(int boxCount, std::uint32_t seed) {
    boxes_.push_back({{0, -0.25f, 0}, {40, 0.5f, 40}, 0});
    boxes_.push_back({{0, 1.5f, 20}, {40, 3, 0.5f}, 0});
    boxes_.push_back({{0, 1.5f, -20}, {40, 3, 0.5f}, 0});
    boxes_.push_back({{20, 1.5f, 0}, {0.5f, 3, 40}, 0});
    boxes_.push_back({{-20, 1.5f, 0}, {0.5f, 3, 40}, 0});
    RandomGenerator random(seed);
    while (static_cast<int>(boxes_.size()) < boxCount) {
        const Vector3 size{random.Range(0.5f, 4.0f), random.Range(1.5f, 3.0f),
                           random.Range(0.5f, 4.0f)};
        const Vector3 center{random.Range(-18.0f, 18.0f), size.y * 0.5f,
                             random.Range(-18.0f, 18.0f)};
        // Keep the guard's corner of the room clear.
        if (Vector3::Distance({center.x, guard().y, center.z}, guard()) < 4.0f) {
            // A rejected box is drawn afresh, so the room still reaches its full count.
            continue;
        }
        const float yaw = random.Value() < 0.25f ? random.Range(0.0f, 360.0f) : 0.0f;
        boxes_.push_back({center, size, yaw});
    }
    for (int i = 0; i < kFanRays; ++i) {
        // Ray 0 points to -45 degrees, ray 450 straight ahead and ray 900 to 45, in steps of 0.1
        // degree.
        const float yaw =
            (-0.5f * kFanDegrees + kFanDegrees * i / (kFanRays - 1)) * Mathf::kDeg2Rad;
        fan_.push_back({std::sin(yaw), 0.0f, std::cos(yaw)});
    }
}

}  // namespace engine::bench
