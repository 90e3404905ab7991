/*
 * Sets the marks that limit what a field may hold; the field's type must be set first, since each
 * mark checks it.
 */
#include "engine/scene/field.h"

#include "engine/platform/assert.h"
#include "engine/scene/field_type.h"

namespace engine {

void Field::MarkRequired() {
    // Only one level of list counts, so a list of lists of references fails the assert.
    [[maybe_unused]] const bool reference =
        type->kind == FieldKind::Reference ||
        (type->kind == FieldKind::List && type->element->kind == FieldKind::Reference);
    ENGINE_ASSERT(reference, "Only references and lists of references can be required");
    required = true;
}

void Field::SetRange(double low, double high) {
    ENGINE_ASSERT(type->kind == FieldKind::Integer || type->kind == FieldKind::Number,
                  "Only numbers and whole numbers have a range");
    // Equal ends pass and pin the field to one value.
    ENGINE_ASSERT(low <= high, "A range runs from its low end to its high end");
    minimum = low;
    maximum = high;
}

void Field::MarkAssetPath() {
    ENGINE_ASSERT(type->kind == FieldKind::String, "Only strings hold asset paths");
    assetPath = true;
}

}  // namespace engine
