#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/field_editor_hints.h"

namespace engine {

struct FieldType;

// One field a component type or record declares: its name as designers write
// it, its type, where it lives, the declared default if there is one, and
// what a scene file must give it.
struct Field {
    std::string name;
    const FieldType* type = nullptr;
    // Address of the field inside `owner`, a pointer to the declaring type.
    std::function<void*(void* owner)> address;
    // Writes the declared default to the field's address; empty when the
    // field declares none and keeps what the constructor gave it.
    std::function<void(void* value)> applyDefault;
    FieldEditorHints editor;

    // A reference (or list of references) the component cannot work without:
    // a scene file that leaves it, or an element of it, empty is refused.
    bool required = false;
    // Bounds a number or whole number written in a file must keep, both
    // included, for values the code could not survive (sizes it allocates,
    // intervals it loops over).
    std::optional<double> minimum;
    std::optional<double> maximum;
    // A string naming a file under the assets folder (a picture), which the
    // loader checks and turns into the file's place on disk.
    bool assetPath = false;

    // Marks this field so; each asserts that the field's type allows it.
    void MarkRequired();
    void SetRange(double low, double high);
    void MarkAssetPath();
};

}  // namespace engine
