#pragma once

// Registers every type a scene file may name: the engine's components and
// enumerations, the studio library's and the game's. The runner and the game
// window call it once, before they load a scene.
void RegisterSceneTypes();
