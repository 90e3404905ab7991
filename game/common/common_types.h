#pragma once

// Gives scene files the game's shared enumerations, the tuning record and
// the player's progress. Safe to call more than once.
void RegisterCommonTypes();
