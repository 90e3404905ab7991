#pragma once

#include <cstdint>

namespace engine {

// A reference to a Java object or class held through the Java bridge. Zero
// is the null reference, which a bridge call answers when the object does not
// exist or the call failed.
struct JavaObject {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaObject&) const = default;
};

}  // namespace engine
