#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/scene/field_type_of.h"

namespace engine {

// Gives enumeration E its name and the names of its values, so scene files
// may write a value by name. Called from a module's registration function;
// registering an enumeration a second time does nothing.
//
//   engine::RegisterEnum<PlayerType>("PlayerType",
//       {{"Assassin", PlayerType::Assassin}, {"Thief", PlayerType::Thief}});
template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    FieldType& type = MutableFieldTypeOf<E>();
    if (!type.enumerators.empty()) {
        return;
    }
    type.name = std::move(name);
    for (const auto& [valueName, value] : values) {
        type.enumerators.push_back({valueName, static_cast<std::int64_t>(value)});
    }
}

}  // namespace engine
