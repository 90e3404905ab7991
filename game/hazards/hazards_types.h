#pragma once

// Registers the hazards (traps, buttons, lasers, saws, spikes, doors, the
// safe) with the scene files; safe to call more than once.
void RegisterHazardsTypes();
