#pragma once

#include "engine/math/vector2.h"

namespace Norvale::Core::Runtime::Utils {

// The shared 2D zero vector. Read-only by convention.
class Vector2Utils {
public:
    Vector2Utils() = delete;

    static const engine::Vector2 Zero;
};

}  // namespace Norvale::Core::Runtime::Utils
