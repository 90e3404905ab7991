/*
 * Finds enumerators and record fields by exact name, returning null without a match, and fills
 * records with their declared defaults.
 */
#include "engine/scene/field_type.h"

namespace engine {

const Enumerator* FieldType::FindEnumerator(std::string_view enumeratorName) const {
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.name == enumeratorName) {
            return &enumerator;
        }
    }
    return nullptr;
}

const Field* FieldType::FindField(std::string_view fieldName) const {
    for (const Field& field : fields) {
        if (field.name == fieldName) {
            return &field;
        }
    }
    return nullptr;
}

void FieldType::ApplyDefaults(void* value) const {
    if (kind != FieldKind::Record) {
        return;
    }
    for (const Field& field : fields) {
        void* address = field.address(value);
        // A default for the whole field wins: the defaults inside a nested record apply only when
        // the field declares none itself.
        if (field.applyDefault) {
            field.applyDefault(address);
        } else {
            field.type->ApplyDefaults(address);
        }
    }
}

}  // namespace engine
