#pragma once

// Registers the component types, enumerations and records of this module, so
// scene files can name them. Idempotent: programs and test fixtures call it
// once before they load a scene, and calling it again does nothing.
void RegisterPlayerTypes();
