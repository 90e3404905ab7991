#pragma once

#include <cstdint>

// What killed a character or a guard; it picks the death effect. `None` is an
// assassination.
enum class DieType : std::uint8_t { None = 0, Bullet = 1, Laser = 2, Thorns = 3, Saw = 4 };

// Gives scene files the names of the values.
void RegisterDieType();
