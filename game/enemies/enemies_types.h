#pragma once

// Registers the component types of the guards' folder, so scene files can
// name them. Safe to call more than once.
void RegisterEnemiesTypes();
