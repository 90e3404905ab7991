#pragma once

#include <string>
#include <utility>

#include "engine/scene/field_type_of.h"
#include "engine/scene/record_descriptor.h"

namespace engine {

// Declares the fields of a plain record type R (a tuning record, a profile,
// a pool entry) so it can be a field, or a list element, of a component.
// Called from the record's Register(); registering a record a second time
// does nothing.
//
//   engine::RegisterRecord<PlayerProfile>("PlayerProfile",
//       [](auto& record) { record.Field("Level", &PlayerProfile::Level); });
template <class R, class Describe>
void RegisterRecord(std::string name, Describe describe) {
    FieldType& type = MutableFieldTypeOf<R>();
    if (type.kind == FieldKind::Record) {
        return;
    }
    type.kind = FieldKind::Record;
    type.name = std::move(name);
    RecordDescriptor<R> descriptor(type);
    describe(descriptor);
}

}  // namespace engine
