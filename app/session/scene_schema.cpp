/*
 * Builds a JSON Schema for scene files out of the engine's registries, so component types, tags
 * and settings have to be registered before it is written. A walk over the component types turns
 * each one's fields, bases included, into two definitions: one for a component written in full and
 * one for a prefab's overrides. Working through the fields adds the enums and records they use to
 * the same map of definitions. The parts refer to each other by "$ref", so the map goes into the
 * schema last.
 */
#include "app/session/scene_schema.h"

#include <nlohmann/json.hpp>

#include <typeindex>

#include "engine/data/scene_setting_registry.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field.h"
#include "engine/scene/field_type.h"
#include "engine/scene/tag_table.h"

namespace {

using Json = nlohmann::json;

// Layers count from 0, so the schema accepts 0 to 31.
constexpr int kLayers = 32;

// Equal bounds fix the length, as 3 and 3 for a position, while 3 and 4 leave the last number
// optional.
Json Numbers(int least, int most, const std::string& description) {
    return {{"type", "array"},
            {"items", {{"type", "number"}}},
            {"minItems", least},
            {"maxItems", most},
            {"description", description}};
}

// The prefix keeps kinds apart in the shared map: a record and an enum both named Mode become
// "record:Mode" and "enum:Mode".
std::string RecordDefinition(const engine::FieldType& type) {
    return "record:" + type.name;
}

std::string EnumDefinition(const engine::FieldType& type) {
    return "enum:" + type.name;
}

class Writer {
public:
    Json Write() {
        Json schema = {{"$schema", "http://json-schema.org/draft-07/schema#"},
                       {"title", "Scene, level, prefab or data file"},
                       {"type", "object"},
                       {"required", {"format", "objects"}},
                       {"additionalProperties", false}};
        Json properties = {
            {"format", {{"const", 1}, {"description", "The file format's version."}}},
            {"objects", {{"type", "array"}, {"items", {{"$ref", "#/definitions/object"}}}}},
            {"resources",
             {{"type", "object"},
              {"additionalProperties", {{"type", "string"}}},
              {"description", "Templates named in the resources folder: name and prefab path."}}}};
        // Unlisted keys are refused at the top level, so each registered setting needs an entry;
        // with no type given, its value may be anything.
        for (const engine::SceneSettingRegistry::Setting& setting :
             engine::SceneSettingRegistry::Instance().settings()) {
            properties[setting.key] = {{"description", "A scene setting, read by its module."}};
        }
        schema["properties"] = std::move(properties);

        Json components = Json::array();
        Json dispatch = Json::array();
        for (const auto& [name, type] : engine::ComponentRegistry::Instance().types()) {
            definitions_["component:" + name] = Component(name, *type);
            definitions_["override:" + name] = Override(*type);
            components.push_back(name);
            // A component of type "Enemy" meets the `if` for that name and is held to
            // "component:Enemy"; the other branches have no `else` and let it pass.
            dispatch.push_back({{"if", {{"properties", {{"type", {{"const", name}}}}}}},
                                {"then", {{"$ref", "#/definitions/component:" + name}}}});
        }
        // A type that isn't registered meets no branch and would go unchecked, so the list of
        // names has to refuse it.
        definitions_["component"] = {{"type", "object"},
                                     {"required", {"type"}},
                                     {"properties", {{"type", {{"enum", components}}}}},
                                     {"allOf", dispatch}};
        definitions_["object"] = Object();
        definitions_["reference"] = Reference();
        // Copied only now, because building the components also added enums and records; an
        // earlier copy would leave references to them pointing at nothing.
        schema["definitions"] = definitions_;
        return schema;
    }

private:
    static Json Reference() {
        const Json text = {{"type", "string"}};
        // oneOf wants exactly one of the two keys: {"ref": "door"} passes, while both together, or
        // "component" alone, fail.
        return {{"type", "object"},
                {"properties", {{"ref", text}, {"asset", text}, {"component", text}}},
                {"additionalProperties", false},
                {"oneOf", {{{"required", {"ref"}}}, {{"required", {"asset"}}}}},
                {"description",
                 "An object of this file by its id (\"ref\"), or a prefab by its path under "
                 "assets/ (\"asset\"), optionally one of its components."}};
    }

    Json Object() {
        Json tags = Json::array();
        for (const std::string& tag : engine::TagTable::tags()) {
            tags.push_back(tag);
        }
        Json overrides = {{"type", "object"}};
        Json byComponent = Json::object();
        // For Enemy the pattern takes "Enemy" and "body/arm/Enemy" but not "BigEnemy", since
        // whatever comes before the type must end in a slash.
        for (const auto& [name, type] : engine::ComponentRegistry::Instance().types()) {
            // "Enemy" on the prefab's root, "fieldofview/FieldOfView" on a part.
            byComponent["^([^/]+/)*" + name + "$"] = {{"$ref", "#/definitions/override:" + name}};
        }
        overrides["patternProperties"] = byComponent;
        overrides["additionalProperties"] = false;
        overrides["description"] =
            "Fields of the prefab's components, by component type, on its root or on a part "
            "named by its path (\"part/Type\").";
        return {
            {"type", "object"},
            {"required", {"id"}},
            {"additionalProperties", false},
            {"properties",
             {{"id", {{"type", "string"}, {"minLength", 1}}},
              {"name", {{"type", "string"}}},
              {"tag", {{"enum", tags}}},
              {"layer", {{"type", "integer"}, {"minimum", 0}, {"maximum", kLayers - 1}}},
              {"active", {{"type", "boolean"}}},
              {"position", Numbers(3, 3, "[x, y, z]")},
              {"rotation", Numbers(3, 3, "Euler angles [x, y, z] in degrees")},
              {"scale", Numbers(3, 3, "[x, y, z]")},
              {"parent", {{"type", "string"}}},
              {"components", {{"type", "array"}, {"items", {{"$ref", "#/definitions/component"}}}}},
              {"prefab", {{"type", "string"}, {"description", "A prefab's path under assets/"}}},
              {"overrides", overrides}}}};
    }

    // The fields a component class declares, its bases' first.
    static void CollectFields(const engine::ComponentType& type,
                              std::vector<const engine::Field*>& fields) {
        // The recursion comes before the class's own fields, which puts the topmost base first
        // however deep the chain is.
        if (type.base() != nullptr) {
            CollectFields(*type.base(), fields);
        }
        for (const engine::Field& field : type.fields()) {
            fields.push_back(&field);
        }
    }

    Json Component(const std::string& name, const engine::ComponentType& type) {
        std::vector<const engine::Field*> fields;
        CollectFields(type, fields);
        Json schema = Fields(fields, true);
        // Fields refuses properties it doesn't list, so without this entry the very key that picks
        // the definition would be an error.
        schema["properties"]["type"] = {{"const", name}};
        schema["required"].push_back("type");
        return schema;
    }

    // An override gives just the fields it changes, so none is required. That covers the
    // component's own fields only: a record inside still asks for its required ones, and a
    // required reference still can't be null.
    Json Override(const engine::ComponentType& type) {
        std::vector<const engine::Field*> fields;
        CollectFields(type, fields);
        Json schema = Fields(fields, false);
        schema.erase("required");
        return schema;
    }

    Json Fields(const std::vector<const engine::Field*>& fields, bool withRequired) {
        Json properties = Json::object();
        Json required = Json::array();
        for (const engine::Field* field : fields) {
            properties[field->name] = FieldSchema(*field);
            if (withRequired && field->required) {
                required.push_back(field->name);
            }
        }
        return {{"type", "object"},
                {"properties", properties},
                {"required", required},
                {"additionalProperties", false}};
    }

    Json FieldSchema(const engine::Field& field) {
        Json schema = TypeSchema(*field.type, field.required);
        // These bounds are part of the check, unlike the editor range below, which goes only into
        // the description and leaves a value outside it valid.
        if (field.minimum) {
            schema["minimum"] = *field.minimum;
        }
        if (field.maximum) {
            schema["maximum"] = *field.maximum;
        }
        // Header "Speed", tooltip "Metres a second." and a range of 0 to 10 give "Speed: Metres a
        // second. (editor range 0.0 to 10.0)".
        std::string description;
        if (!field.editor.header.empty()) {
            description += field.editor.header + ": ";
        }
        description += field.editor.tooltip;
        if (field.editor.range) {
            description += (description.empty() ? "" : " ") + std::string("(editor range ") +
                           Number(field.editor.range->min) + " to " +
                           Number(field.editor.range->max) + ")";
        }
        if (field.assetPath) {
            description += (description.empty() ? "" : " ") + std::string("A file under assets/.");
        }
        if (!description.empty()) {
            schema["description"] = description;
        }
        return schema;
    }

    static std::string Number(float value) {
        Json number = value;
        return number.dump();
    }

    // Enums and records come back as references, their definitions added on first use; other kinds
    // are spelled out in place. `required` only decides whether a reference may be null.
    Json TypeSchema(const engine::FieldType& type, bool required) {
        using engine::FieldKind;
        switch (type.kind) {
            case FieldKind::Bool:
                return {{"type", "boolean"}};
            case FieldKind::Integer:
                return {{"type", "integer"}};
            case FieldKind::Number:
                return {{"type", "number"}};
            case FieldKind::String:
                return {{"type", "string"}};
            case FieldKind::Enum:
                AddEnum(type);
                return {{"$ref", "#/definitions/" + EnumDefinition(type)}};
            case FieldKind::Reference: {
                const Json reference = {{"$ref", "#/definitions/reference"}};
                return required ? reference : Json{{"anyOf", {reference, {{"type", "null"}}}}};
            }
            case FieldKind::List:
                // The list's own flag goes down to its elements: a required list of references
                // takes no null entries, an optional one does.
                return {{"type", "array"}, {"items", TypeSchema(*type.element, required)}};
            case FieldKind::Record:
                AddRecord(type);
                return {{"$ref", "#/definitions/" + RecordDefinition(type)}};
            case FieldKind::Value:
                return ValueSchema(type);
        }
        return Json::object();
    }

    static Json ValueSchema(const engine::FieldType& type) {
        if (type.type == typeid(engine::Vector2)) {
            return Numbers(2, 2, "[x, y]");
        }
        if (type.type == typeid(engine::Vector3)) {
            return Numbers(3, 3, "[x, y, z]");
        }
        if (type.type == typeid(engine::Vector4)) {
            return Numbers(4, 4, "[x, y, z, w]");
        }
        // A rotation is written as three angles, not as the quaternion's four components.
        if (type.type == typeid(engine::Quaternion)) {
            return Numbers(3, 3, "Euler angles [x, y, z] in degrees");
        }
        if (type.type == typeid(engine::Color)) {
            return Numbers(3, 4, "a colour [r, g, b] or [r, g, b, a]");
        }
        // With no layout known for the type, any value passes and the description just names it.
        return {{"description", type.name}};
    }

    void AddEnum(const engine::FieldType& type) {
        const std::string key = EnumDefinition(type);
        // Keys go by type name, so fields of the same enum share one definition.
        if (definitions_.contains(key)) {
            return;
        }
        Json names = Json::array();
        Json values = Json::array();
        for (const engine::Enumerator& enumerator : type.enumerators) {
            names.push_back(enumerator.name);
            values.push_back(enumerator.value);
        }
        // For an enumerator Patrol of value 2, both "Patrol" and 2 pass, but "2" in quotes does
        // not.
        definitions_[key] = {{"anyOf", {{{"enum", names}}, {{"enum", values}}}},
                             {"description", type.name + ", by name or by value"}};
    }

    void AddRecord(const engine::FieldType& type) {
        const std::string key = RecordDefinition(type);
        if (definitions_.contains(key)) {
            return;
        }
        // Set before the fields: a record may hold a list of itself.
        definitions_[key] = Json::object();
        std::vector<const engine::Field*> fields;
        for (const engine::Field& field : type.fields) {
            fields.push_back(&field);
        }
        Json schema = Fields(fields, true);
        schema["description"] = type.name;
        // Replaces the empty placeholder. References made meanwhile go by key, so they lead to the
        // finished definition.
        definitions_[key] = std::move(schema);
    }

    Json definitions_ = Json::object();
};

}  // namespace

// A new Writer for each call starts with no definitions left from an earlier one. dump(2) indents
// by two spaces and ends without a newline, so one is added.
std::string SceneSchema::Write() {
    return Writer().Write().dump(2) + "\n";
}
