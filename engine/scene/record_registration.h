#pragma once

#include <string>
#include <utility>

#include "engine/scene/field_builder.h"
#include "engine/scene/field_type_of.h"

namespace engine {

// Declares the fields of a plain record type R (a tuning record, a profile,
// a pool entry) so it can be a field, or a list element, of a component:
//
//   const engine::RecordRegistration<PlayerProfile> kProfileType("PlayerProfile",
//       [](auto& record) { record.Field("Level", &PlayerProfile::Level); });
template <class R>
class RecordRegistration {
public:
    class Descriptor {
    public:
        explicit Descriptor(FieldType& type) : type_(type) {}

        template <class M, class C>
        Descriptor& Field(std::string name, M C::*member) {
            type_.fields.push_back(MakeField<R>(std::move(name), member));
            return *this;
        }
        template <class M, class C, class D>
        Descriptor& Field(std::string name, M C::*member, D defaultValue) {
            type_.fields.push_back(MakeField<R>(std::move(name), member, std::move(defaultValue)));
            return *this;
        }
        // Marks of the field declared just before, as for components.
        Descriptor& Required() {
            type_.fields.back().MarkRequired();
            return *this;
        }
        Descriptor& Range(double low, double high) {
            type_.fields.back().SetRange(low, high);
            return *this;
        }
        Descriptor& AssetPath() {
            type_.fields.back().MarkAssetPath();
            return *this;
        }

    private:
        FieldType& type_;
    };

    template <class Describe>
    RecordRegistration(std::string name, Describe describe) {
        FieldType& type = MutableFieldTypeOf<R>();
        type.kind = FieldKind::Record;
        type.name = std::move(name);
        Descriptor descriptor(type);
        describe(descriptor);
    }
};

// Function form, called from a module's registration function; registering
// a record a second time does nothing.
template <class R, class Describe>
void RegisterRecord(std::string name, Describe describe) {
    if (MutableFieldTypeOf<R>().kind == FieldKind::Record) {
        return;
    }
    RecordRegistration<R>(std::move(name), std::move(describe));
}

}  // namespace engine
