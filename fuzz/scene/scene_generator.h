#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/detail/component_samples.h"
#include "engine/scene/world.h"
#include "fuzz/scene/choices.h"

namespace engine {
class ComponentType;
struct Field;
struct FieldType;
}  // namespace engine

namespace engine::fuzz {

// Writes scenes that are type-correct for the registered component schema,
// filled with extreme values: huge, tiny, negative and zero numbers, the
// limits of each integer type, long lists, deep records, long parent chains,
// instances of the shipped prefabs and levels, and prefabs of the scene's
// own nested several deep. Byte fuzzing rarely gets past the reader's
// checks; these scenes mostly load, so what they exercise is what the
// loaded values do to the engine and the game.
class SceneGenerator {
public:
    struct TypeSchema {
        std::string name;
        const ComponentType* type = nullptr;
        Component* sample = nullptr;
        std::vector<const Field*> fields;
    };
    // What a file being written holds: each object's id and the schema
    // indices of its components, so references can name a fitting one.
    struct Draft {
        std::vector<std::string> ids;
        std::vector<std::vector<int>> objectTypes;
    };

    // `prefabs` are asset paths without ".json" that instances may place;
    // component types named in `without` are left out, so that a fault
    // already known does not hide the others.
    explicit SceneGenerator(std::vector<std::string> prefabs,
                            const std::vector<std::string>& without = {});

    // A SceneBundle: the scene, then the prefabs of its own it places.
    std::string Generate(Choices& choices) const;

    // The schema of the component type `name`, or nullptr.
    const TypeSchema* Schema(std::string_view name) const;
    // The objects of a file as a draft, for values written into it.
    Draft DraftOf(const nlohmann::json& objects) const;
    // A value for `field` at `depth` (1 for a component's own), mostly in its
    // declared range.
    nlohmann::json FieldValue(const Field& field, const Draft& draft, Choices& choices,
                              int depth) const;
    // A value of `type` at `depth`.
    nlohmann::json Value(const FieldType& type, const Draft& draft, Choices& choices,
                         int depth) const;
    nlohmann::json Number(Choices& choices) const;
    nlohmann::json Placement(bool scale, Choices& choices) const;
    const std::vector<std::string>& prefabs() const { return prefabs_; }

    // Every component type, field and enumerator name of the registry, for
    // a fuzzer's dictionary.
    std::vector<std::string> Names() const;

private:
    // The objects of one file, each with fewer than `mostComponents`
    // components; a prefab's all hang below its first.
    nlohmann::json Objects(int count, int mostComponents, bool prefab, Choices& choices) const;
    // Gives each reference a component cannot work without a component of
    // the draft to point at, adding a fitting one to some object.
    void AddRequiredTargets(Draft& draft, Choices& choices) const;
    // The schema indices of the component types `target` accepts; none for a
    // target that takes an object or a transform, which any object has.
    std::vector<int> FittingTypes(const FieldType& target) const;
    nlohmann::json Integer(const FieldType& type, Choices& choices) const;
    nlohmann::json Reference(const FieldType& type, const Draft& draft, Choices& choices) const;
    nlohmann::json Floats(int count, Choices& choices) const;
    nlohmann::json Object(int index, const Draft& draft, Choices& choices) const;
    static void AddNames(const FieldType& type, std::vector<std::string>& names);

    // Components are made in a world, which numbers them; the samples have
    // one of their own, apart from the worlds the scenes load into.
    World samplesWorld_;
    mutable ComponentSamples samples_;
    std::vector<TypeSchema> types_;
    std::vector<std::string> prefabs_;
};

}  // namespace engine::fuzz
