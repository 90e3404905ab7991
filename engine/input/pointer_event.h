#pragma once

#include "engine/math/vector2.h"

namespace engine {

// One raw pointer change as a back end (or a test, or a replay) reports it.
// Positions are screen pixels from the bottom left.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    // The mouse always reports as pointer kMouse; touches use their own ids.
    static constexpr long long kMouse = -1;

    Type type = Type::Move;
    long long pointerId = kMouse;
    Vector2 position;

    static PointerEvent Down(Vector2 position, long long pointerId = kMouse) {
        return {Type::Down, pointerId, position};
    }
    static PointerEvent Move(Vector2 position, long long pointerId = kMouse) {
        return {Type::Move, pointerId, position};
    }
    static PointerEvent Up(Vector2 position, long long pointerId = kMouse) {
        return {Type::Up, pointerId, position};
    }
};

}  // namespace engine
