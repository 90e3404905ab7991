#pragma once

#include <string>
#include <utility>

#include "engine/scene/field.h"
#include "engine/scene/field_type_of.h"

namespace engine {

// A field of `Owner` (a component type or a record) held in `member`, which
// may be declared by a base of Owner.
template <class Owner, class M, class C>
Field MakeField(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, Owner>, "The member must belong to the declaring type");
    Field field;
    field.name = std::move(name);
    field.type = &FieldTypeOf<M>();
    field.address = [member](void* owner) -> void* {
        return &(static_cast<Owner*>(owner)->*member);
    };
    return field;
}

template <class Owner, class M, class C, class D>
Field MakeField(std::string name, M C::*member, D defaultValue) {
    Field field = MakeField<Owner>(std::move(name), member);
    field.applyDefault = [value = M(std::move(defaultValue))](void* target) {
        *static_cast<M*>(target) = value;
    };
    return field;
}

}  // namespace engine
