#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The character hashes of one replay, one for each frame it ran, as stored
// in a .hash file: a line "<frame> <16 hex digits>" for each frame from 1.
class ReplayHashes {
public:
    // Every frame's hash of `replay` played on the game scene from `level`
    // (counted from 1) in a fresh world; nullopt with `problem` set when the
    // replay or the scene cannot be used.
    static std::optional<std::vector<std::uint64_t>> Play(const std::string& replay, int level,
                                                          std::string& problem);

    static std::string Format(const std::vector<std::uint64_t>& hashes);
    // Nullopt with `problem` naming the bad line.
    static std::optional<std::vector<std::uint64_t>> Parse(const std::string& text,
                                                           std::string& problem);
};
