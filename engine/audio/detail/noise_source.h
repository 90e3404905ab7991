#pragma once

#include <cstdint>

namespace engine::detail {

// White noise from a seed, the same numbers on every platform: the sounds a
// clip makes must not change from one machine to the next.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

    // A level in [-1, 1].
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace engine::detail
