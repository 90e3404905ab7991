#pragma once

#include <cstdint>

namespace engine {

// What a looping tween does at the end of each loop. Values as stored in
// level data.
enum class LoopType : std::uint8_t {
    // Jump back to the start value and play forwards again.
    Restart = 0,
    // Play backwards to the start value, then forwards again, and so on.
    BackAndForth = 1,
};

// Gives scene files the names of the values.
void RegisterLoopType();

}  // namespace engine
