#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine::bench {

// A level room for the ray benchmarks: a floor, four outer walls and inner
// walls and crates standing on the floor, a quarter of them turned, with a
// guard near one wall looking in. The same boxes go to our world and to
// Bullet's.
class BenchRoom {
public:
    struct Box {
        Vector3 center;
        Vector3 size;
        float yaw;
    };

    static constexpr int kFanRays = 901;
    static constexpr float kFanDegrees = 90.0f;
    static constexpr float kViewRadius = 50.0f;

    BenchRoom(int boxCount, std::uint32_t seed);

    const std::vector<Box>& boxes() const { return boxes_; }
    Vector3 guard() const { return {0.0f, 1.0f, -17.0f}; }
    // The fan's directions, left to right, level with the floor.
    const std::vector<Vector3>& fan() const { return fan_; }

private:
    std::vector<Box> boxes_;
    std::vector<Vector3> fan_;
};

}  // namespace engine::bench
