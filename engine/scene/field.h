#pragma once

#include <functional>
#include <string>

#include "engine/scene/field_editor_hints.h"

namespace engine {

struct FieldType;

// One field a component type or record declares: its name as designers write
// it, its type, where it lives, and the declared default if there is one.
struct Field {
    std::string name;
    const FieldType* type = nullptr;
    // Address of the field inside `owner`, a pointer to the declaring type.
    std::function<void*(void* owner)> address;
    // Writes the declared default to the field's address; empty when the
    // field declares none and keeps what the constructor gave it.
    std::function<void(void* value)> applyDefault;
    FieldEditorHints editor;
};

}  // namespace engine
