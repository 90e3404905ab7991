#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which pairs of the 32 scene layers may produce trigger contacts. Every pair
// may until told otherwise; the relation is symmetric.
class LayerCollisionMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerCollisionMatrix() { rows_.fill(~std::uint32_t{0}); }

    // A layer outside 0..31 is logged and changes nothing.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    // A layer outside 0..31 is logged and reads as ignored.
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Unchecked, for the pair search; both layers must be in 0..31.
    bool CanMeet(int layer1, int layer2) const { return (rows_[layer1] >> layer2) & 1u; }

    bool operator==(const LayerCollisionMatrix&) const = default;

private:
    std::array<std::uint32_t, kLayerCount> rows_;
};

}  // namespace engine
