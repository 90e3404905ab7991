/*
 * Builds random, type-correct scene bundles from the component registry. The constructor turns
 * each usable component type into a schema in types_, and later steps name a component type by its
 * index there. Generate writes the scene and sometimes a chain of nested prefabs. For each file,
 * Objects first drafts ids and component types, lets AddRequiredTargets fill gaps and only then
 * writes JSON, so a reference can point at an object later in the same file. Values come from
 * Object through FieldValue to Value, which recurses into lists and records. Every random decision
 * is drawn from the Choices passed in, so reordering draws changes what a seed produces.
 */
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
#include "fuzz/scene/scene_bundle.h"

namespace engine::fuzz {
namespace {

using Json = nlohmann::json;

// Deep enough for the registry's nested records and lists of lists, short
// of the loader's own nesting limit.
constexpr int kMaxDepth = 12;

// Both ends are inclusive and held as int64_t, whatever the width of the type they describe.
struct Limits {
    std::int64_t min;
    std::int64_t max;
};

// Pairs T with its range, cut off at the top of int64_t. Unsigned char gives 0 to 255; a 64-bit
// unsigned type gives 0 to 2^63-1, since its real maximum does not fit. The comparison is made in
// uint64_t because a maximum is never negative and so converts without loss.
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

// Finds the range for a type known only at run time. The list holds the distinct built-in types,
// not the fixed-width names, which are aliases of them; long and long long both appear because
// they stay different types even where their sizes match.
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
    // A type outside the list is treated as an int.
    return LimitsOf<int>().second;
}

}  // namespace

SceneGenerator::SceneGenerator(std::vector<std::string> prefabs,
                               const std::vector<std::string>& without)
    : prefabs_(std::move(prefabs)) {
    // Has to come before the loop, which sees only what the registry holds by then.
    RegisterSceneTypes();
    for (const auto& [name, type] : ComponentRegistry::Instance().types()) {
        // The sample is a live component of the type. ForEachField needs one to walk the fields,
        // and FittingTypes later offers it to a reference's accepts test, so a type without a
        // sample cannot be used.
        Component* sample = samples_.Of(*type);
        if (sample == nullptr || std::find(without.begin(), without.end(), name) != without.end()) {
            continue;
        }
        TypeSchema schema{name, type, sample, {}};
        // Keeps pointers to the registry's Field objects instead of copies, so those must outlive
        // this generator. The second argument is ignored because only the description of the field
        // matters here.
        type->ForEachField(*sample,
                           [&](const Field& field, void*) { schema.fields.push_back(&field); });
        // The position in types_ becomes the type's index in every Draft. Nothing may reorder or
        // remove entries afterwards, and Schema hands out pointers into this vector.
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
    // std::unique drops only neighbouring duplicates, so the sort has to come first. Names such as
    // a field shared by several components then appear once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Walks a type description depth first: its enumerators, then its record fields, then its list
// element. There is no depth limit as in Value, so a type must not contain itself.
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
    // Mostly small rooms; now and then a crowd or a long parent chain.
    const bool crowd = choices.Chance(5);
    // A crowd has 200 to 1999 objects with at most one drawn component each; an ordinary scene has
    // 1 to 12 objects with up to three. AddRequiredTargets may add more on top.
    Json objects = Objects(crowd ? 200 + choices.Below(1800) : 1 + choices.Below(12), crowd ? 2 : 4,
                           false, choices);
    Json scene = {{"format", 1}};
    if (choices.Chance(20)) {
        scene["queriesHitTriggers"] = choices.Chance(50);
    }
    if (choices.Chance(20)) {
        scene["ignoreLayerCollisions"] =
            Json::array({Json::array({choices.Below(32), choices.Below(32)})});
    }
    // Now and then prefabs of the scene's own, each placing the next, the
    // first placed in the scene.
    std::vector<std::string> files(1);
    // Slot 0 of files is held for the scene, so the prefab of each level lands at the index that
    // PrefabAsset is given for it. With nested = 3, the scene places prefab 1, prefab 1 places 2,
    // 2 places 3, and 3 ends the chain.
    const int nested = choices.Chance(15) ? 1 + choices.Below(8) : 0;
    for (int level = 1; level <= nested; ++level) {
        Json prefabObjects = Objects(1 + choices.Below(4), 4, true, choices);
        if (level < nested) {
            // The parent "o0" is there in any case, since at least one object was asked for.
            prefabObjects.push_back({{"id", "inner"},
                                     {"parent", "o0"},
                                     {"position", Placement(false, choices)},
                                     {"prefab", SceneBundle::PrefabAsset(level + 1)}});
        }
        files.push_back(Json({{"format", 1}, {"objects", std::move(prefabObjects)}}).dump());
    }
    if (nested > 0) {
        // The id cannot clash with the others in the scene, which are all "o" and a number.
        objects.push_back({{"id", "nest"}, {"prefab", SceneBundle::PrefabAsset(1)}});
    }
    scene["objects"] = std::move(objects);
    // Filled last, once the scene has its objects and the prefab they may place.
    files.front() = scene.dump();
    return SceneBundle::Join(files);
}

// Works in two passes. The draft fixes every id and component type first; the JSON is written from
// it afterwards, so the values of object 0 can already refer to object 5.
Json SceneGenerator::Objects(int count, int mostComponents, bool prefab, Choices& choices) const {
    Draft draft;
    for (int i = 0; i < count; ++i) {
        std::vector<int> types;
        const int componentCount = choices.Below(mostComponents);
        for (int c = 0; c < componentCount && !types_.empty(); ++c) {
            // Types are drawn independently, so one object can get the same component type twice.
            types.push_back(choices.Below(static_cast<int>(types_.size())));
        }
        draft.ids.push_back("o" + std::to_string(i));
        draft.objectTypes.push_back(std::move(types));
    }
    // Must run between the passes: it changes the draft, and Object writes only what the draft
    // holds.
    AddRequiredTargets(draft, choices);
    Json objects = Json::array();
    for (int i = 0; i < count; ++i) {
        Json object = Object(i, draft, choices);
        // Everything of a prefab hangs below its root.
        if (prefab && i > 0 && !object.contains("parent")) {
            // The parent is always an earlier object, and object 1 can only get o0. Each later one
            // therefore reaches o0 through its parents, which makes o0 the single root.
            object["parent"] = draft.ids[choices.Below(i)];
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

// For each required field of each drafted component, looks for a component anywhere in the draft
// that the field accepts, and adds one to a random object if there is none. One fitting component
// serves every field that accepts it.
void SceneGenerator::AddRequiredTargets(Draft& draft, Choices& choices) const {
    // A few rounds, for what the added components need in turn.
    for (int round = 0; round < 3; ++round) {
        bool added = false;
        for (std::size_t object = 0; object < draft.objectTypes.size(); ++object) {
            // A copy, because the push_back below may grow this very list while it is being
            // walked. A component added to this object is looked at in the next round, one added
            // to a later object still in this round.
            const std::vector<int> types = draft.objectTypes[object];
            for (const int type : types) {
                for (const Field* field : types_[type].fields) {
                    if (!field->required) {
                        continue;
                    }
                    // A required list is judged by what its elements accept, as a list itself
                    // refers to nothing.
                    const FieldType& target =
                        field->type->kind == FieldKind::List ? *field->type->element : *field->type;
                    const std::vector<int> fitting = FittingTypes(target);
                    const bool present =
                        std::any_of(draft.objectTypes.begin(), draft.objectTypes.end(),
                                    [&](const std::vector<int>& onObject) {
                                        return std::find_first_of(onObject.begin(), onObject.end(),
                                                                  fitting.begin(),
                                                                  fitting.end()) != onObject.end();
                                    });
                    // An empty fitting list means there is no type to add: either the field puts
                    // no condition on its target, or no type in types_ meets it.
                    if (present || fitting.empty()) {
                        continue;
                    }
                    // Below is never asked for a number under zero choices here: fitting is not
                    // empty, and the loop runs only when the draft has objects.
                    draft
                        .objectTypes[static_cast<std::size_t>(
                            choices.Below(static_cast<int>(draft.ids.size())))]
                        .push_back(fitting[static_cast<std::size_t>(
                            choices.Below(static_cast<int>(fitting.size())))]);
                    added = true;
                }
            }
        }
        // A round that adds nothing leaves nothing for the next one to find.
        if (!added) {
            return;
        }
    }
}

std::vector<int> SceneGenerator::FittingTypes(const FieldType& target) const {
    std::vector<int> fitting;
    // A target without an accepts function ends the loop at once and gives an empty list, which
    // Reference reads as "any object will do".
    for (std::size_t i = 0; i < types_.size() && target.accepts; ++i) {
        if (target.accepts(*types_[i].sample)) {
            fitting.push_back(static_cast<int>(i));
        }
    }
    return fitting;
}

const SceneGenerator::TypeSchema* SceneGenerator::Schema(std::string_view name) const {
    const auto found = std::find_if(types_.begin(), types_.end(), [name](const TypeSchema& schema) {
        return schema.name == name;
    });
    // The pointer leads into types_ and is valid as long as this generator is. DraftOf relies on
    // that to turn it back into an index.
    return found == types_.end() ? nullptr : &*found;
}

// Rebuilds from written JSON the draft that Objects would have made, so FieldValue can fill a
// field in an existing file. Anything that is not an array gives an empty draft, from which each
// reference comes out null.
SceneGenerator::Draft SceneGenerator::DraftOf(const Json& objects) const {
    Draft draft;
    if (!objects.is_array()) {
        return draft;
    }
    for (const Json& object : objects) {
        // Objects without a string id are skipped, as no reference could name them. Positions in
        // the draft can therefore differ from positions in the JSON array.
        if (!object.is_object() || !object.contains("id") || !object["id"].is_string()) {
            continue;
        }
        std::vector<int> types;
        if (object.contains("components") && object["components"].is_array()) {
            for (const Json& component : object["components"]) {
                if (!component.is_object() || !component.contains("type") ||
                    !component["type"].is_string()) {
                    continue;
                }
                if (const TypeSchema* schema = Schema(component["type"].get<std::string>())) {
                    // The distance from the start of types_ is the schema's index. Unknown
                    // component names are dropped, but their object stays in the draft.
                    types.push_back(static_cast<int>(schema - types_.data()));
                }
            }
        }
        // ids and objectTypes are parallel, so both grow together, once per object kept.
        draft.ids.push_back(object["id"].get<std::string>());
        draft.objectTypes.push_back(std::move(types));
    }
    return draft;
}

Json SceneGenerator::Object(int index, const Draft& draft, Choices& choices) const {
    static const char* const kTags[] = {"Untagged", "Player", "Enemy"};
    Json object = {{"id", draft.ids[index]}};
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
        // Taking the previous object half the time is what makes long chains likely. Object 5 gets
        // object 4 that way, and otherwise any of 0 to 4.
        const int parent = choices.Chance(50) ? index - 1 : choices.Below(index);
        object["parent"] = draft.ids[parent];
    }
    Json components = Json::array();
    for (const int type : draft.objectTypes[index]) {
        const TypeSchema& schema = types_[type];
        Json component = {{"type", schema.name}};
        for (const Field* field : schema.fields) {
            // Required fields are always written; leaving out the others exercises their defaults.
            if (field->required || choices.Chance(50)) {
                component[field->name] = FieldValue(*field, draft, choices, 1);
            }
        }
        components.push_back(std::move(component));
    }
    if (!components.empty()) {
        object["components"] = std::move(components);
    }
    return object;
}

// Chooses between the field's declared range, which Value knows nothing about, and a free value of
// its type. Both component fields and record fields pass through here.
Json SceneGenerator::FieldValue(const Field& field, const Draft& draft, Choices& choices,
                                int depth) const {
    // A field's declared range holds most of its values, at its ends as
    // often as between them, and only now and then one past it.
    if ((field.minimum || field.maximum) && choices.Chance(80)) {
        // A missing bound is replaced by a million on its side. A range of 0 to 10 offers 0, 10, 5
        // and 0.1; for an integer field the cast cuts 0.1 down to 0.
        const double low = field.minimum.value_or(-1e6);
        const double high = field.maximum.value_or(1e6);
        const double inside[] = {low, high, low + (high - low) / 2, low + (high - low) / 100};
        const double number = choices.Pick(inside);
        return field.type->kind == FieldKind::Integer ? Json(static_cast<std::int64_t>(number))
                                                      : Json(number);
    }
    // A reference the component cannot work without is left empty seldom,
    // or nearly every scene would be refused for it.
    Json value = Value(*field.type, draft, choices, depth);
    // Reference gives null on Chance(10) even when a target exists, so up to three more draws make
    // that rare. The limit also ends the loop when no object fits and each draw is null.
    for (int tries = 0; field.required && value.is_null() && tries < 3; ++tries) {
        value = Value(*field.type, draft, choices, depth);
    }
    return value;
}

// Each kind returns from its own case except FieldKind::Value, which breaks out to the comparisons
// by C++ type below the switch.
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
            // Writes the enumerator either by name or by number, so both spellings reach the
            // loader.
            return choices.Chance(50) ? Json(e.name) : Json(e.value);
        }
        case FieldKind::Reference:
            return Reference(type, draft, choices);
        case FieldKind::List: {
            Json list = Json::array();
            // At the depth limit a list or record comes out empty, even if the record has required
            // fields. This is what stops the recursion for types that nest without end.
            if (depth >= kMaxDepth) {
                return list;
            }
            // The longest lists only of plain values, straight in a field,
            // so a list of lists stays within what a machine can write out.
            const FieldKind element = type.element->kind;
            const bool plain =
                depth == 1 && element != FieldKind::List && element != FieldKind::Record;
            // The three lengths are 1000 to 19999, 100 to 999 and 0 to 4. Only the first depends
            // on plain; a nested list can still reach the second.
            const int length = plain && choices.Chance(1) ? 1000 + choices.Below(19000)
                               : choices.Chance(5)        ? 100 + choices.Below(900)
                                                          : choices.Below(5);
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
                if (field.required || choices.Chance(50)) {
                    record[field.name] = FieldValue(field, draft, choices, depth + 1);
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
    // A quaternion is written as three numbers, like the rotation of an object.
    if (type.type == typeid(Vector3) || type.type == typeid(Quaternion)) {
        return Floats(3, choices);
    }
    if (type.type == typeid(Vector4)) {
        return Floats(4, choices);
    }
    if (type.type == typeid(Color)) {
        return Floats(choices.Chance(50) ? 3 : 4, choices);
    }
    // A value type not listed above is written as null.
    return nullptr;
}

Json SceneGenerator::Number(Choices& choices) const {
    static const double kOrdinary[] = {0, 1, 0.5, 2, 10, -1, 90, 360, 0.1, 5};
    static const double kExtreme[] = {1e-30, 1e-9, -1e-9, 1e30, 3.4e38, -3.4e38, 1e-45,
                                      1e6,   -1e6, 1e9,   -0.0, 1e37,   -1.8e38, 65536};
    return choices.Chance(30) ? choices.Pick(kExtreme) : choices.Pick(kOrdinary);
}

// Draws from small numbers and the type's own limits, and redraws what does not fit. For unsigned
// char, -1 and 1000000 miss while 0 and 255 pass. After four misses it settles for 0, which every
// integer type holds.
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
        // One roll per axis, so a single pose can mix sizes: 98 and 99 go beyond the bound, 94 to
        // 97 are large, and the other 94 of 100 come from the small table.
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
    const std::vector<int> fittingTypes = FittingTypes(type);
    std::vector<int> fitting;
    for (int object = 0; object < static_cast<int>(draft.objectTypes.size()); ++object) {
        const std::vector<int>& onObject = draft.objectTypes[object];
        // With no fitting types every object qualifies; otherwise one matching component on the
        // object is enough.
        if (fittingTypes.empty() ||
            std::find_first_of(onObject.begin(), onObject.end(), fittingTypes.begin(),
                               fittingTypes.end()) != onObject.end()) {
            fitting.push_back(object);
        }
    }
    if (fitting.empty()) {
        return nullptr;
    }
    // The double braces make an object with the single key "ref". The id comes from the draft of
    // the same file, so it never names an object of another one.
    return {{"ref", draft.ids[fitting[choices.Below(static_cast<int>(fitting.size()))]]}};
}

}  // namespace engine::fuzz
