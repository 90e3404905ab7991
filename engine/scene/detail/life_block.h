#pragma once

#include <cstdint>

namespace engine {

class Object;

// Shared between an object and every handle to it. The object clears
// `target` the moment it is destroyed; the block itself lives until the last
// handle lets go, so a handle never reads freed memory. Main thread only, so
// the count is a plain integer.
struct LifeBlock {
    Object* target = nullptr;
    std::uint32_t references = 0;

    void Retain() { ++references; }
    void Release() {
        if (--references == 0) {
            delete this;
        }
    }
};

}  // namespace engine
