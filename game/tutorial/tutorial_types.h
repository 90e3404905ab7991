#pragma once

// Registers the tutorial's types (the hand and its pictures) with the scene
// files; safe to call more than once.
void RegisterTutorialTypes();
