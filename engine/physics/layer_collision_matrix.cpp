/*
 * Holds the layer pairs as mirrored bits, so a lookup needs just one of the two rows.
 */
#include "engine/physics/layer_collision_matrix.h"

#include <string>

#include "engine/platform/log.h"

namespace engine {

namespace {

bool ValidLayers(int layer1, int layer2) {
    const auto valid = [](int layer) {
        return layer >= 0 && layer < LayerCollisionMatrix::kLayerCount;
    };
    if (valid(layer1) && valid(layer2)) {
        return true;
    }
    Log::Error("Layer collision: layers must be between 0 and 31, got " + std::to_string(layer1) +
               " and " + std::to_string(layer2));
    return false;
}

}  // namespace

void LayerCollisionMatrix::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayers(layer1, layer2)) {
        return;
    }
    // Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5. The unsigned shift keeps
    // layer 31 well defined.
    const std::uint32_t bit1 = std::uint32_t{1} << layer1;
    const std::uint32_t bit2 = std::uint32_t{1} << layer2;
    if (ignore) {
        rows_[layer1] &= ~bit2;
        rows_[layer2] &= ~bit1;
    } else {
        rows_[layer1] |= bit2;
        rows_[layer2] |= bit1;
    }
}

bool LayerCollisionMatrix::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // The range check must run first, because CanMeet indexes and shifts without one.
    return !ValidLayers(layer1, layer2) || !CanMeet(layer1, layer2);
}

}  // namespace engine
