/*
 * Builds, once per C++ type, the description that lets other code read and write a field through a
 * void pointer. FieldTypeOf and MutableFieldTypeOf hand out the same static object, which the
 * first call fills by running MakeFieldType; that picks the kind at compile time and asks for the
 * element's description when T is a list. With one object per type, addresses tell types apart,
 * and what RegisterRecord changes later is seen by everyone holding a reference.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/field_type.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_name.h"

namespace engine {

template <class T>
struct IsHandle : std::false_type {};
template <class U>
struct IsHandle<Handle<U>> : std::true_type {
    using Target = U;
};

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {
    using Element = U;
};

// Declared ahead because the calls form a ring: FieldTypeOf to here, here to MakeFieldType, and
// from there back to FieldTypeOf for list elements.
template <class T>
FieldType& MutableFieldTypeOf();

// The one description of T as a field type. Enumerations and records gain
// their names, enumerators and fields when they are registered.
template <class T>
const FieldType& FieldTypeOf() {
    return MutableFieldTypeOf<T>();
}

template <class T>
FieldType MakeFieldType() {
    FieldType type;
    type.type = typeid(T);
    // bool comes first because it is an integral type too and would otherwise be described as an
    // integer.
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = FieldKind::Bool;
        type.name = "bool";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        type.kind = std::is_enum_v<T> ? FieldKind::Enum : FieldKind::Integer;
        type.name = std::is_enum_v<T> ? TypeName(typeid(T)) : "integer";
        type.getInteger = [](const void* value) {
            return static_cast<std::int64_t>(*static_cast<const T*>(value));
        };
        // The cast does no range check: for an unsigned eight-bit T, 300 is stored as 44.
        type.setInteger = [](void* value, std::int64_t integer) {
            *static_cast<T*>(value) = static_cast<T>(integer);
        };
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = FieldKind::Number;
        type.name = "number";
        type.getNumber = [](const void* value) {
            return static_cast<double>(*static_cast<const T*>(value));
        };
        type.setNumber = [](void* value, double number) {
            *static_cast<T*>(value) = static_cast<T>(number);
        };
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = FieldKind::String;
        type.name = "string";
    } else if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        type.kind = FieldKind::Reference;
        type.name = "reference to " + TypeName(typeid(Target));
        type.targetType = typeid(Target);
        type.accepts = [](const Object& target) {
            return dynamic_cast<const Target*>(&target) != nullptr;
        };
        type.getTarget = [](const void* value) -> Object* {
            return static_cast<const T*>(value)->Get();
        };
        type.setTarget = [](void* value, Object* target) {
            *static_cast<T*>(value) = dynamic_cast<Target*>(target);
        };
    } else if constexpr (IsVector<T>::value) {
        using Element = typename IsVector<T>::Element;
        // at() needs the address of a real element, which a vector of bool cannot give because its
        // elements are reached through proxies.
        static_assert(!std::is_same_v<Element, bool>, "Declare lists of flags as integers");
        type.kind = FieldKind::List;
        type.element = &FieldTypeOf<Element>();
        type.name = "list of " + type.element->name;
        type.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
        // Growing can move the elements, so pointers from at() must be fetched again after a
        // resize.
        type.resize = [](void* list, std::size_t size) { static_cast<T*>(list)->resize(size); };
        type.at = [](void* list, std::size_t index) -> void* {
            return &(*static_cast<T*>(list))[index];
        };
    } else {
        // A plain record also lands here and stays a Value until RegisterRecord turns this same
        // object into a Record.
        type.kind = FieldKind::Value;
        type.name = TypeName(typeid(T));
    }
    return type;
}

template <class T>
FieldType& MutableFieldTypeOf() {
    static FieldType type = MakeFieldType<T>();
    return type;
}

}  // namespace engine
