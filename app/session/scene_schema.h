#pragma once

#include <string>

// The JSON Schema (draft 7) of the files under assets/ (scenes, levels,
// prefabs and data), written from the type registries: every registered
// component type and record with its fields, their types, required marks,
// hard ranges and enumeration names, and the field's editor header, tooltip
// and slider range as its description. A designer's editor completes and
// checks fields with it; it is generated, never stored. Types are registered
// first.
class SceneSchema {
public:
    static std::string Write();
};
