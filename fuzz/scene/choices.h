#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace engine::fuzz {

// The decisions a generated scene is made of, drawn from a seed, or from a
// fuzzer's input bytes so that the fuzzer steers the structure; once the
// bytes run out every decision takes its first option.
class Choices {
public:
    explicit Choices(std::uint64_t seed) : random_(seed) {}
    explicit Choices(std::span<const std::uint8_t> bytes) : bytes_(bytes), fromBytes_(true) {}

    // 0 to count - 1; count is at least 1. The first option is the plain
    // one wherever there is a choice, so short inputs make small scenes.
    int Below(int count);
    // False when the bytes have run out.
    bool Chance(int percent) { return Below(100) >= 100 - percent; }
    template <class T, std::size_t N>
    const T& Pick(const T (&options)[N]) {
        return options[Below(static_cast<int>(N))];
    }

private:
    std::mt19937_64 random_;
    std::span<const std::uint8_t> bytes_;
    bool fromBytes_ = false;
};

}  // namespace engine::fuzz
