#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/scene/choices.h"
#include "fuzz/scene/scene_generator.h"

namespace engine::fuzz {

// Changes a scene bundle the way a designer's slip or a hostile file would,
// keeping it JSON and mostly type-correct, so a fuzzer starting from the
// shipped levels and prefabs reaches far past what byte flips get through
// the reader: a field set to an extreme of its type, a number swapped for
// one, a list or the objects grown by copies of their own elements, a part
// dropped, a prefab placed, the scene's own prefabs nested a level deeper, a
// string's bytes changed. What is not a bundle of JSON files becomes a
// generated scene.
class SceneMutator {
public:
    // Changes a string's bytes in place, as the fuzzer's own mutation does;
    // returns the new size, at most the third argument.
    using ByteMutation = std::function<std::size_t(std::uint8_t*, std::size_t, std::size_t)>;

    SceneMutator(const SceneGenerator& generator, ByteMutation mutateBytes)
        : generator_(generator), mutateBytes_(std::move(mutateBytes)) {}

    // A bundle made from `input` by one change chosen by `seed`, at most
    // `maxSize` bytes long; `input` itself when no change fits.
    std::string Mutate(std::string_view input, std::uint64_t seed, std::size_t maxSize) const;

private:
    using Json = nlohmann::json;

    // One change to `files`, the scene first; false when it found nothing to
    // change.
    bool Change(std::vector<Json>& files, Choices& choices) const;
    bool SetField(std::vector<Json>& files, Choices& choices) const;
    bool SetNumber(std::vector<Json>& files, Choices& choices) const;
    bool Grow(std::vector<Json>& files, Choices& choices) const;
    bool Drop(std::vector<Json>& files, Choices& choices) const;
    bool Place(std::vector<Json>& files, std::size_t into, Choices& choices) const;
    bool Nest(std::vector<Json>& files, Choices& choices) const;
    bool ChangeText(std::vector<Json>& files, Choices& choices) const;

    const SceneGenerator& generator_;
    ByteMutation mutateBytes_;
};

}  // namespace engine::fuzz
