#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/scene/field_type_of.h"

namespace engine {

// Gives enumeration E its name and the names of its values, so scene files
// may write a value by name:
//
//   const engine::EnumRegistration<PlayerType> kPlayerType("PlayerType",
//       {{"Assassin", PlayerType::Assassin}, {"Thief", PlayerType::Thief}});
template <class E>
class EnumRegistration {
public:
    EnumRegistration(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
        FieldType& type = MutableFieldTypeOf<E>();
        type.name = std::move(name);
        for (const auto& [valueName, value] : values) {
            type.enumerators.push_back({valueName, static_cast<std::int64_t>(value)});
        }
    }
};

// Function form, called from a module's registration function; registering
// an enumeration a second time does nothing.
template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    if (!MutableFieldTypeOf<E>().enumerators.empty()) {
        return;
    }
    EnumRegistration<E>(std::move(name), values);
}

}  // namespace engine
