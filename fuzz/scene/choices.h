#pragma once

#include <cstdint>
#include <random>

namespace engine::fuzz {

// The decisions a generated scene or a mutation is made of, drawn from a
// seed, so the same seed always makes the same scene.
class Choices {
public:
    explicit Choices(std::uint64_t seed) : random_(seed) {}

    // 0 to count - 1; count is at least 1.
    int Below(int count);
    bool Chance(int percent) { return Below(100) >= 100 - percent; }
    template <class T, std::size_t N>
    const T& Pick(const T (&options)[N]) {
        return options[Below(static_cast<int>(N))];
    }

private:
    std::mt19937_64 random_;
};

}  // namespace engine::fuzz
