#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/detail/component_samples.h"
#include "fuzz/scene/choices.h"

namespace engine {
class ComponentType;
struct Field;
struct FieldType;
}  // namespace engine

namespace engine::fuzz {

// Writes scenes that are type-correct for the registered component schema,
// filled with extreme values: huge, tiny, negative and zero numbers, the
// limits of each integer type, long lists, deep records, long parent chains
// and instances of the shipped prefabs. Byte fuzzing rarely gets past the
// reader's checks; these scenes mostly load, so what they exercise is what
// the loaded values do to the engine and the game.
class SceneGenerator {
public:
    // `prefabs` are asset paths without ".json" that instances may place;
    // component types named in `without` are left out, so that a fault
    // already known does not hide the others.
    explicit SceneGenerator(std::vector<std::string> prefabs,
                            const std::vector<std::string>& without = {});

    std::string Generate(Choices& choices) const;

    // Every component type, field and enumerator name of the registry, for
    // a fuzzer's dictionary.
    std::vector<std::string> Names() const;

private:
    struct TypeSchema {
        std::string name;
        const ComponentType* type = nullptr;
        Component* sample = nullptr;
        std::vector<const Field*> fields;
    };
    // What a scene being written holds so far: which object has which types.
    struct Draft {
        std::vector<std::vector<int>> objectTypes;
    };

    nlohmann::json Value(const FieldType& type, const Draft& draft, Choices& choices,
                         int depth) const;
    nlohmann::json Number(Choices& choices) const;
    nlohmann::json Integer(const FieldType& type, Choices& choices) const;
    nlohmann::json Reference(const FieldType& type, const Draft& draft, Choices& choices) const;
    nlohmann::json Floats(int count, Choices& choices) const;
    nlohmann::json Placement(bool scale, Choices& choices) const;
    nlohmann::json Object(int index, const Draft& draft, Choices& choices) const;
    static void AddNames(const FieldType& type, std::vector<std::string>& names);

    mutable ComponentSamples samples_;
    std::vector<TypeSchema> types_;
    std::vector<std::string> prefabs_;
};

}  // namespace engine::fuzz
