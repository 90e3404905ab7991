#pragma once

// The touch feedback of the game's moments, through the library's vibrator:
// a death is one short strong buzz, a win two light pulses and a button one
// tick. Nothing is felt while the player's setting is off, nor where the
// platform has no vibrator (the desktop).
class Haptics {
public:
    Haptics() = delete;

    static void Death();
    static void Win();
    static void Tick();

    // The player's setting, kept in the current world; on at the start.
    static bool enabled();
    static void SetEnabled(bool enabled);
};
