#pragma once

#include <cstdint>

// What a floor button is for. Only the safe's button differs in who may press
// it: the thief; the worker presses the others.
enum class TriggerType : std::uint8_t { Laser = 0, Thorn = 1, DoorSafe = 2 };

// Gives scene files the names of the values.
void RegisterTriggerType();
