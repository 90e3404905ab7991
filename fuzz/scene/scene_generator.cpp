#include "fuzz/scene/scene_generator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <typeindex>
#include <utility>

#include "app/session/scene_types.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field.h"
#include "engine/scene/field_type.h"

namespace engine::fuzz {
namespace {

using Json = nlohmann::json;

// Deep enough for the registry's nested records and lists of lists, short
// of the loader's own nesting limit.
constexpr int kMaxDepth = 12;

struct Limits {
    std::int64_t min;
    std::int64_t max;
};

template <class T>
std::pair<std::type_index, Limits> LimitsOf() {
    constexpr auto kMax = std::numeric_limits<T>::max();
    constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();
    return {typeid(T),
            {static_cast<std::int64_t>(std::numeric_limits<T>::min()),
             static_cast<std::uint64_t>(kMax) > static_cast<std::uint64_t>(kInt64Max)
                 ? kInt64Max
                 : static_cast<std::int64_t>(kMax)}};
}

Limits IntegerLimits(const std::type_index& type) {
    const std::pair<std::type_index, Limits> known[] = {LimitsOf<char>(),
                                                        LimitsOf<signed char>(),
                                                        LimitsOf<unsigned char>(),
                                                        LimitsOf<short>(),
                                                        LimitsOf<unsigned short>(),
                                                        LimitsOf<int>(),
                                                        LimitsOf<unsigned>(),
                                                        LimitsOf<long>(),
                                                        LimitsOf<unsigned long>(),
                                                        LimitsOf<long long>(),
                                                        LimitsOf<unsigned long long>()};
    for (const auto& [candidate, limits] : known) {
        if (candidate == type) {
            return limits;
        }
    }
    return LimitsOf<int>().second;
}

}  // namespace

SceneGenerator::SceneGenerator(std::vector<std::string> prefabs,
                               const std::vector<std::string>& without)
    : prefabs_(std::move(prefabs)) {
    RegisterSceneTypes();
    for (const auto& [name, type] : ComponentRegistry::Instance().types()) {
        Component* sample = samples_.Of(*type);
        if (sample == nullptr || std::find(without.begin(), without.end(), name) != without.end()) {
            continue;
        }
        TypeSchema schema{name, type, sample, {}};
        type->ForEachField(*sample,
                           [&](const Field& field, void*) { schema.fields.push_back(&field); });
        types_.push_back(std::move(schema));
    }
}

std::vector<std::string> SceneGenerator::Names() const {
    std::vector<std::string> names;
    for (const TypeSchema& schema : types_) {
        names.push_back(schema.name);
        for (const Field* field : schema.fields) {
            names.push_back(field->name);
            AddNames(*field->type, names);
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void SceneGenerator::AddNames(const FieldType& type, std::vector<std::string>& names) {
    for (const Enumerator& enumerator : type.enumerators) {
        names.push_back(enumerator.name);
    }
    for (const Field& field : type.fields) {
        names.push_back(field.name);
        AddNames(*field.type, names);
    }
    if (type.element != nullptr) {
        AddNames(*type.element, names);
    }
}

std::string SceneGenerator::Generate(Choices& choices) const {
    Draft draft;
    // Mostly small rooms; now and then a crowd or a long parent chain.
    const bool crowd = choices.Chance(5);
    const int count = crowd ? 200 + choices.Below(1800) : 1 + choices.Below(12);
    for (int i = 0; i < count; ++i) {
        std::vector<int> types;
        const int componentCount = crowd ? choices.Below(2) : choices.Below(4);
        for (int c = 0; c < componentCount && !types_.empty(); ++c) {
            types.push_back(choices.Below(static_cast<int>(types_.size())));
        }
        draft.objectTypes.push_back(std::move(types));
    }
    Json objects = Json::array();
    for (int i = 0; i < count; ++i) {
        objects.push_back(Object(i, draft, choices));
    }
    Json scene = {{"format", 1}, {"objects", std::move(objects)}};
    if (choices.Chance(20)) {
        scene["queriesHitTriggers"] = choices.Chance(50);
    }
    if (choices.Chance(20)) {
        scene["ignoreLayerCollisions"] =
            Json::array({Json::array({choices.Below(32), choices.Below(32)})});
    }
    return scene.dump();
}

Json SceneGenerator::Object(int index, const Draft& draft, Choices& choices) const {
    static const char* const kTags[] = {"Untagged", "Player", "Enemy"};
    Json object = {{"id", "o" + std::to_string(index)}};
    if (choices.Chance(10) && !prefabs_.empty()) {
        object["prefab"] = prefabs_[choices.Below(static_cast<int>(prefabs_.size()))];
    }
    if (choices.Chance(30)) {
        object["tag"] = choices.Pick(kTags);
    }
    if (choices.Chance(30)) {
        object["layer"] = choices.Below(32);
    }
    if (choices.Chance(10)) {
        object["active"] = false;
    }
    if (choices.Chance(40)) {
        object["position"] = Placement(false, choices);
    }
    if (choices.Chance(30)) {
        object["rotation"] = Floats(3, choices);
    }
    if (choices.Chance(30)) {
        object["scale"] = Placement(true, choices);
    }
    // Parents come earlier in the list, so chains are long but never loops.
    if (index > 0 && choices.Chance(50)) {
        const int parent = choices.Chance(50) ? index - 1 : choices.Below(index);
        object["parent"] = "o" + std::to_string(parent);
    }
    Json components = Json::array();
    for (const int type : draft.objectTypes[index]) {
        const TypeSchema& schema = types_[type];
        Json component = {{"type", schema.name}};
        for (const Field* field : schema.fields) {
            if (choices.Chance(50)) {
                component[field->name] = Value(*field->type, draft, choices, 1);
            }
        }
        components.push_back(std::move(component));
    }
    if (!components.empty()) {
        object["components"] = std::move(components);
    }
    return object;
}

Json SceneGenerator::Value(const FieldType& type, const Draft& draft, Choices& choices,
                           int depth) const {
    static const char* const kStrings[] = {
        "", "a", "Player", "prefabs/thief", "Level 1", "\xc3\xbc\xc3\xb1\xc3\xad"};
    switch (type.kind) {
        case FieldKind::Bool:
            return choices.Chance(50);
        case FieldKind::Integer:
            return Integer(type, choices);
        case FieldKind::Number:
            return Number(choices);
        case FieldKind::String:
            return choices.Chance(5) ? std::string(10000, 'x')
                                     : std::string(choices.Pick(kStrings));
        case FieldKind::Enum: {
            if (type.enumerators.empty()) {
                return 0;
            }
            const Enumerator& e =
                type.enumerators[choices.Below(static_cast<int>(type.enumerators.size()))];
            return choices.Chance(50) ? Json(e.name) : Json(e.value);
        }
        case FieldKind::Reference:
            return Reference(type, draft, choices);
        case FieldKind::List: {
            Json list = Json::array();
            if (depth >= kMaxDepth) {
                return list;
            }
            const int length = choices.Chance(5) ? 100 + choices.Below(900) : choices.Below(5);
            for (int i = 0; i < length; ++i) {
                list.push_back(Value(*type.element, draft, choices, depth + 1));
            }
            return list;
        }
        case FieldKind::Record: {
            Json record = Json::object();
            if (depth >= kMaxDepth) {
                return record;
            }
            for (const Field& field : type.fields) {
                if (choices.Chance(50)) {
                    record[field.name] = Value(*field.type, draft, choices, depth + 1);
                }
            }
            return record;
        }
        case FieldKind::Value:
            break;
    }
    if (type.type == typeid(Vector2)) {
        return Floats(2, choices);
    }
    if (type.type == typeid(Vector3) || type.type == typeid(Quaternion)) {
        return Floats(3, choices);
    }
    if (type.type == typeid(Vector4)) {
        return Floats(4, choices);
    }
    if (type.type == typeid(Color)) {
        return Floats(choices.Chance(50) ? 3 : 4, choices);
    }
    return nullptr;
}

Json SceneGenerator::Number(Choices& choices) const {
    static const double kOrdinary[] = {0, 1, 0.5, 2, 10, -1, 90, 360, 0.1, 5};
    static const double kExtreme[] = {1e-30, 1e-9, -1e-9, 1e30, 3.4e38, -3.4e38, 1e-45,
                                      1e6,   -1e6, 1e9,   -0.0, 1e37,   -1.8e38, 65536};
    return choices.Chance(30) ? choices.Pick(kExtreme) : choices.Pick(kOrdinary);
}

Json SceneGenerator::Integer(const FieldType& type, Choices& choices) const {
    const Limits limits = IntegerLimits(type.type);
    const std::int64_t options[] = {0, 1, 2, 3, 5, 10, 100, limits.min, limits.max, -1, 1000000};
    for (int tries = 0; tries < 4; ++tries) {
        const std::int64_t value = choices.Pick(options);
        if (value >= limits.min && value <= limits.max) {
            return value;
        }
    }
    return 0;
}

// Poses mostly inside the world bound, so the scene gets past the loader and
// its extremes reach the physics scene; parents multiply scales, so large
// ones are rare. Now and then a pose goes beyond the bound.
Json SceneGenerator::Placement(bool scale, Choices& choices) const {
    static const double kPositions[] = {0, 1, -1, 0.5, 3, 1e-30, 1e-9, 1e3, -1e3, 1e-38, -0.0};
    static const double kScales[] = {1, 1, 1, 0.5, 2, 0, -1, 1e-30, 1e-9, 10, -0.0};
    static const double kLarge[] = {1e5, -1e5, 1e6, -1e6, 999999};
    static const double kBeyond[] = {1e37, -1.8e38, 3.4e38, 1e7};
    Json floats = Json::array();
    for (int i = 0; i < 3; ++i) {
        const int roll = choices.Below(100);
        floats.push_back(roll >= 98   ? choices.Pick(kBeyond)
                         : roll >= 94 ? choices.Pick(kLarge)
                         : scale      ? choices.Pick(kScales)
                                      : choices.Pick(kPositions));
    }
    return floats;
}

Json SceneGenerator::Floats(int count, Choices& choices) const {
    Json floats = Json::array();
    for (int i = 0; i < count; ++i) {
        floats.push_back(Number(choices));
    }
    return floats;
}

// A reference to an object holding a component the field accepts, so most
// references resolve; a field wanting a transform or an object takes any.
Json SceneGenerator::Reference(const FieldType& type, const Draft& draft, Choices& choices) const {
    if (choices.Chance(10)) {
        return nullptr;
    }
    std::vector<int> fitting;
    bool anyComponentFits = false;
    for (int object = 0; object < static_cast<int>(draft.objectTypes.size()); ++object) {
        for (const int t : draft.objectTypes[object]) {
            if (type.accepts != nullptr && type.accepts(*types_[t].sample)) {
                fitting.push_back(object);
                break;
            }
        }
    }
    for (const TypeSchema& schema : types_) {
        anyComponentFits = anyComponentFits || (type.accepts && type.accepts(*schema.sample));
    }
    if (!anyComponentFits) {
        fitting.resize(draft.objectTypes.size());
        for (int object = 0; object < static_cast<int>(fitting.size()); ++object) {
            fitting[object] = object;
        }
    }
    if (fitting.empty()) {
        return nullptr;
    }
    return {
        {"ref", "o" + std::to_string(fitting[choices.Below(static_cast<int>(fitting.size()))])}};
}

}  // namespace engine::fuzz
