#pragma once

#include <optional>
#include <string>

namespace engine {

// The slider bounds the editor offers for a number field.
struct FieldRange {
    float min = 0.0f;
    float max = 0.0f;

    bool operator==(const FieldRange&) const = default;
};

// What the level editor shows with a field: the section header that opens
// before it, the tooltip over it and the range of its slider. Each part is
// optional; the loader never reads them, so a value outside the range loads.
// The empty initialisers let a field name only the parts it has.
struct FieldEditorHints {
    std::string header = {};
    std::string tooltip = {};
    std::optional<FieldRange> range = {};
};

}  // namespace engine
