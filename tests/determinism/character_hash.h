#pragma once

#include <cstdint>

// A fingerprint of where every character and guard of the game stands and
// what it is doing, so two runs of one replay can be compared frame by frame.
class CharacterHash {
public:
    // The hash of every active character's and guard's position, rotation,
    // activity, pose and route, in the world's own component order.
    static std::uint64_t OfWorld();
};
