#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// How much one scene load reads at most. Each is many times what a designer
// writes; past it the file is taken for a runaway or hostile one and refused
// with one error before it costs more than a few hundred megabytes.
struct SceneFileLimits {
    static constexpr std::uintmax_t kMebibyte = 1024 * 1024;
    // A scene or prefab file larger than this is refused unread.
    static constexpr std::uintmax_t kMaxFileBytes = 16 * kMebibyte;
    // Objects in one scene or prefab, counting every prefab instance's.
    static constexpr std::size_t kMaxObjects = 20000;
    // Prefabs placed inside prefabs: no room is built of pieces of pieces 32
    // times over.
    static constexpr std::size_t kMaxPrefabDepth = 32;
    // Field values, each list element one, counting every prefab instance's:
    // a long list in a prefab placed many times is refused as it is read.
    static constexpr std::size_t kMaxValues = 1000000;
};

}  // namespace engine
