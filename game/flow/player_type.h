#pragma once

#include <cstdint>

// A character's kind: it picks the model shown and what the character may do
// (only the assassin kills guards, the thief works the safe's button, the
// worker every other button).
enum class PlayerType : std::uint8_t { Assassin = 0, Thief = 1, Worker = 2 };

// Gives scene files the names of the values.
void RegisterPlayerType();
