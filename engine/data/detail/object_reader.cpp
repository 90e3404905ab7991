/*
 * Turns the objects of a scene or prefab file into a flat table of recipes, building nothing in
 * the world. ReadList sends each entry to ReadPlain or ReadInstance; an instance loads its prefab,
 * reads that list into the same table through ReadList again, then lays its own properties,
 * components and overrides on top. The id scope passed down maps written ids to table ids, and the
 * chain holds the files being read. The first problem throws, with the place it was written.
 */
#include "engine/data/detail/object_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/data/scene_file_limits.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_type_of.h"
#include "engine/scene/tag_table.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kFormat = 1;

// Keys open to every object; the instance keys below are accepted only beside "prefab".
const std::vector<std::string> kObjectKeys = {"id",     "name",      "tag",      "layer",
                                              "active", "position",  "rotation", "scale",
                                              "parent", "components"};
const std::vector<std::string> kInstanceKeys = {"prefab", "overrides"};

// Takes the location by value, so the caller's copy keeps its own field.
SceneFileLocation AtField(SceneFileLocation where, std::string field) {
    where.field = std::move(field);
    return where;
}

std::string Join(const std::vector<std::string>& names, const std::string& separator) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : separator) + name;
    }
    return joined;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Overrides replace what the prefab sets, except that a record is merged
// field by field so an override can change one value of a tuning record.
void Merge(FieldRecord& base, FieldRecord overrides) {
    for (FieldAssignment& override : overrides) {
        const auto existing =
            std::find_if(base.begin(), base.end(), [&override](const FieldAssignment& assignment) {
                // Fields are matched by address, so both records must come from the same field
                // declarations.
                return assignment.field == override.field;
            });
        if (existing == base.end()) {
            base.push_back(std::move(override));
            continue;
        }
        auto* baseRecord = std::get_if<FieldRecord>(&existing->value.data);
        auto* overrideRecord = std::get_if<FieldRecord>(&override.value.data);
        if (baseRecord && overrideRecord) {
            // Merging a=2, b=5 with b=7 leaves a=2, b=7; the recursion does the same for records
            // inside records.
            Merge(*baseRecord, std::move(*overrideRecord));
        } else {
            // Anything but a pair of records is replaced whole, so an overriding list does not add
            // to the old one.
            existing->value = std::move(override.value);
        }
    }
}

// "g1/fov" gives "fov"; an id without a slash comes back unchanged.
std::string LastSegment(const std::string& id) {
    const std::size_t slash = id.rfind('/');
    return slash == std::string::npos ? id : id.substr(slash + 1);
}

}  // namespace

// Shared by the count made during parsing and the one in Add, so both limits give the same
// message.
std::string ObjectReader::TooManyObjects() {
    return "expected at most " + std::to_string(SceneFileLimits::kMaxObjects) +
           " objects in one scene or prefab, counting every prefab instance's";
}

// Checks the outer shape that later code relies on when it indexes "objects" directly. The keys
// given are those allowed beside "format" and "objects".
void ObjectReader::CheckDocument(const Json& document, const std::string& displayFile,
                                 const std::vector<std::string>& keys) {
    const SceneFileLocation where{displayFile, {}, {}, {}};
    // Comes first because the lookups by key below need an object.
    if (!document.is_object()) {
        SceneFileError::Throw(where, "expected an object with \"format\" and \"objects\", found " +
                                         FieldReader::Describe(document));
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "format" && key != "objects" && !Contains(keys, key)) {
            std::vector<std::string> known = {"format", "objects"};
            known.insert(known.end(), keys.begin(), keys.end());
            SceneFileError::Throw(
                AtField(where, key),
                "expected one of the keys " + Join(known, ", ") + ", found an unknown key");
        }
    }
    // The contains test must come first: indexing a const JSON object by a key it lacks is
    // undefined.
    if (!document.contains("format") || document["format"] != kFormat) {
        SceneFileError::Throw(
            AtField(where, "format"),
            "expected format " + std::to_string(kFormat) + ", found " +
                (document.contains("format") ? FieldReader::Describe(document["format"])
                                             : std::string("none")));
    }
    if (!document.contains("objects") || !document["objects"].is_array()) {
        SceneFileError::Throw(
            AtField(where, "objects"),
            "expected a list of objects, found " + (document.contains("objects")
                                                        ? FieldReader::Describe(document["objects"])
                                                        : std::string("none")));
    }
}

void ObjectReader::CheckPrefab(const Json& document, const std::string& displayFile) {
    // With no further keys allowed, a prefab that carries anything beside "format" and "objects"
    // is refused.
    CheckDocument(document, displayFile, {});
    const Json& objects = document["objects"];
    if (objects.empty()) {
        SceneFileError::Throw({displayFile, {}, {}, "objects"},
                              "expected a prefab with a root object, found none");
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Json& object = objects[i];
        // Skips entries that are as they should be: the first without a parent, the later ones
        // with one. At index 0 a parent makes false == true, at index 1 a missing one makes true
        // == false, and both go on to the error. An entry that is no object is left for ReadList
        // to report.
        if (!object.is_object() || (i > 0) == object.contains("parent")) {
            continue;
        }
        const std::string label = object.contains("id") && object["id"].is_string()
                                      ? object["id"].get<std::string>()
                                      : "#" + std::to_string(i);
        SceneFileError::Throw(
            {displayFile, label, {}, "parent"},
            i == 0 ? "expected no parent: the first object of a prefab is its root"
                   : "expected a parent: the first object of a prefab is its only root");
    }
}

// Adds the list's objects to the table in file order, with the objects of an instance in the place
// where it is listed. ReadInstance relies on this order to find a prefab's root.
void ObjectReader::ReadList(const Json& objects, const std::string& file, const IdScope& scope,
                            ObjectTable& table, std::vector<std::string>& chain) {
    const std::string displayFile = documents_.DisplayPath(file);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Json& object = objects[i];
        // An object without an id goes by its position, so the third is "#2". Written ids may not
        // start with '#', which keeps the two kinds apart.
        std::string writtenId = "#" + std::to_string(i);
        SceneFileLocation where{displayFile, writtenId, {}, {}};
        if (!object.is_object()) {
            SceneFileError::Throw(where,
                                  "expected an object, found " + FieldReader::Describe(object));
        }
        if (object.contains("id")) {
            const Json& id = object["id"];
            if (!id.is_string() || id.get_ref<const std::string&>().empty() ||
                id.get_ref<const std::string&>().front() == '#') {
                SceneFileError::Throw(
                    AtField(where, "id"),
                    "expected an id that is a non-empty string not starting with '#', found " +
                        FieldReader::Describe(id));
            }
            writtenId = id.get<std::string>();
            where.object = writtenId;
        }
        const bool instance = object.contains("prefab");
        // Unknown keys are looked for here because the readers below only ask for keys they know
        // and would pass over a misspelt one.
        for (const auto& [key, value] : object.items()) {
            if (!Contains(kObjectKeys, key) && !(instance && Contains(kInstanceKeys, key))) {
                SceneFileError::Throw(AtField(where, key),
                                      key == "overrides"
                                          ? "expected overrides only on a prefab instance"
                                          : "expected one of the object keys " +
                                                Join(kObjectKeys, ", ") + ", prefab, overrides" +
                                                ", found an unknown key");
            }
        }
        if (instance) {
            ReadInstance(object, writtenId, where, scope, table, chain);
        } else {
            ReadPlain(object, writtenId, where, scope, table);
        }
    }
}

void ObjectReader::ReadPlain(const Json& object, const std::string& writtenId,
                             const SceneFileLocation& where, const IdScope& scope,
                             ObjectTable& table) {
    ObjectRecipe recipe;
    // The table id is mapped into the scope, while the label keeps the id as the file has it. In
    // instance "g1", an object "fov" has the id "g1/fov" and the label "fov".
    recipe.id = scope.Map(writtenId);
    recipe.label = writtenId;
    recipe.file = where.file;
    recipe.name = object.contains("id") ? LastSegment(writtenId) : "New Object";
    // Runs after the default name is set, so a "name" in the file replaces it.
    ReadProperties(object, recipe, where, scope);
    recipe.components = ReadComponents(object, where, scope);
    Add(table, std::move(recipe), where);
}

// Expands a prefab into the table and then adjusts its root with what the placing file writes.
// Cycles are checked before the prefab is loaded and read, since reading one would never end.
void ObjectReader::ReadInstance(const Json& object, const std::string& writtenId,
                                const SceneFileLocation& where, const IdScope& scope,
                                ObjectTable& table, std::vector<std::string>& chain) {
    const SceneFileLocation prefabWhere = AtField(where, "prefab");
    const std::string file = FieldReader::PrefabFile(object["prefab"], prefabWhere);
    // The chain holds only files still being read, not all those seen, so one prefab may be placed
    // many times side by side. Its size is how deep this prefab would sit: 1 when placed straight
    // from the scene file.
    const bool cycle = Contains(chain, file);
    // The chain's first file is the one being read, not a prefab placed.
    if (cycle || chain.size() > SceneFileLimits::kMaxPrefabDepth) {
        std::vector<std::string> links;
        links.reserve(chain.size() + 1);
        for (const std::string& link : chain) {
            links.push_back(documents_.DisplayPath(link));
        }
        links.push_back(documents_.DisplayPath(file));
        SceneFileError::Throw(
            prefabWhere,
            cycle ? "expected a prefab that does not contain itself, found the cycle " +
                        Join(links, " -> ")
                  : "expected prefabs placed at most " +
                        std::to_string(SceneFileLimits::kMaxPrefabDepth) +
                        " deep inside each other, found the chain " + Join(links, " -> "));
    }
    const Json& document = documents_.Load(file, prefabWhere);
    CheckPrefab(document, documents_.DisplayPath(file));
    const Json& root = document["objects"].front();
    // Falls back to "#0", the name ReadList gives a first object without an id, so the scope still
    // knows the root. A root of the wrong kind gets it too and is reported by ReadList.
    const std::string rootId = root.is_object() && root.contains("id") && root["id"].is_string()
                                   ? root["id"].get<std::string>()
                                   : "#0";

    // The prefab's root will land at this index: CheckPrefab has made sure of a first object, and
    // ReadList adds it first. This also holds when the root is itself an instance.
    const std::size_t firstIndex = table.objects.size();
    chain.push_back(file);
    // Mapping the instance's id through the outer scope makes nesting add up: "g1" inside instance
    // "c1" becomes "c1/g1", and the prefab's "fov" becomes "c1/g1/fov".
    const IdScope prefabScope(rootId, scope.Map(writtenId));
    ReadList(document["objects"], file, prefabScope, table, chain);
    // Without this, a second instance of the same prefab later in the list would be taken for a
    // cycle.
    chain.pop_back();

    // Taken only after ReadList, which can grow the table and move its recipes.
    ObjectRecipe& instanceRoot = table.objects[firstIndex];
    // The root now counts as written in the placing file, so its label and file name the instance
    // there.
    instanceRoot.label = writtenId;
    instanceRoot.file = where.file;
    // Only properties the instance writes replace the prefab's. They are read with the outer scope
    // because their ids, such as the parent's, belong to the placing file.
    ReadProperties(object, instanceRoot, where, scope);
    std::vector<ComponentRecipe> added = ReadComponents(object, where, scope);
    for (ComponentRecipe& component : added) {
        table.objects[firstIndex].components.push_back(std::move(component));
    }
    if (object.contains("overrides")) {
        // Needs both scopes: the prefab's to find the object that a key names, the outer one for
        // the values, which the placing file writes.
        ApplyOverrides(object["overrides"], firstIndex, where, scope, prefabScope, table);
    }
}

// Serves plain objects and instance roots alike by changing only what the file sets. The recipe
// therefore keeps its defaults in the first case and the prefab's values in the second.
void ObjectReader::ReadProperties(const Json& object, ObjectRecipe& recipe,
                                  const SceneFileLocation& where, const IdScope& scope) {
    const FieldReader reader(scope, assets_, documents_.source(), valuesRead_);
    // Gives nullopt for a missing key, so each block below runs only for a property that is
    // written.
    const auto read = [&](const char* key, const FieldType& type) -> std::optional<FieldValue> {
        if (!object.contains(key)) {
            return std::nullopt;
        }
        return reader.Read(object[key], type, AtField(where, key));
    };
    if (auto name = read("name", FieldTypeOf<std::string>())) {
        recipe.name = std::get<std::string>(name->data);
    }
    if (auto tag = read("tag", FieldTypeOf<std::string>())) {
        recipe.tag = std::get<std::string>(tag->data);
        if (!TagTable::Contains(recipe.tag)) {
            SceneFileError::Throw(AtField(where, "tag"),
                                  "expected one of the tags " + Join(TagTable::tags(), ", ") +
                                      ", found " + FieldReader::Describe(object["tag"]));
        }
    }
    if (auto layer = read("layer", FieldTypeOf<int>())) {
        const std::int64_t number = std::get<std::int64_t>(layer->data);
        // Checked at 64 bits, before the cast to int could change a large number into one that
        // looks valid.
        if (number < 0 || number >= SceneObject::kLayerCount) {
            SceneFileError::Throw(AtField(where, "layer"),
                                  "expected a layer from 0 to " +
                                      std::to_string(SceneObject::kLayerCount - 1) + ", found " +
                                      std::to_string(number));
        }
        recipe.layer = static_cast<int>(number);
    }
    if (auto active = read("active", FieldTypeOf<bool>())) {
        recipe.active = std::get<bool>(active->data);
    }
    if (auto position = read("position", FieldTypeOf<Vector3>())) {
        recipe.position = std::get<Vector3>(position->data);
    }
    if (auto rotation = read("rotation", FieldTypeOf<Quaternion>())) {
        recipe.rotation = std::get<Quaternion>(rotation->data);
    }
    if (auto scale = read("scale", FieldTypeOf<Vector3>())) {
        recipe.scale = std::get<Vector3>(scale->data);
    }
    if (auto parent = read("parent", FieldTypeOf<std::string>())) {
        const std::string& parentId = std::get<std::string>(parent->data);
        // A '#' label is only a position used in messages, so it cannot name a parent.
        if (parentId.empty() || parentId.front() == '#') {
            SceneFileError::Throw(
                AtField(where, "parent"),
                "expected the id of an object, found " + FieldReader::Describe(object["parent"]));
        }
        // Stored as a table id without a lookup, so nothing here depends on the parent being
        // listed before its child.
        recipe.parent = scope.Map(parentId);
    }
}

// Reads the listed components in order; a missing list gives an empty one. An instance uses it
// too, for components added to those of its prefab.
std::vector<ComponentRecipe> ObjectReader::ReadComponents(const Json& object,
                                                          const SceneFileLocation& where,
                                                          const IdScope& scope) {
    std::vector<ComponentRecipe> components;
    if (!object.contains("components")) {
        return components;
    }
    const Json& list = object["components"];
    if (!list.is_array()) {
        SceneFileError::Throw(
            AtField(where, "components"),
            "expected a list of components, found " + FieldReader::Describe(list));
    }
    const FieldReader reader(scope, assets_, documents_.source(), valuesRead_);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& component = list[i];
        SceneFileLocation componentWhere = where;
        // Position stands in for the name until the type has been read, so early errors can still
        // point at the component.
        componentWhere.component = "#" + std::to_string(i);
        if (!component.is_object()) {
            SceneFileError::Throw(componentWhere, "expected a component object, found " +
                                                      FieldReader::Describe(component));
        }
        if (!component.contains("type") || !component["type"].is_string()) {
            SceneFileError::Throw(
                AtField(componentWhere, "type"),
                "expected the name of a component type, found " +
                    (component.contains("type") ? FieldReader::Describe(component["type"])
                                                : std::string("none")));
        }
        const std::string& typeName = component["type"].get_ref<const std::string&>();
        componentWhere.component = typeName;
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type) {
            SceneFileError::Throw(componentWhere,
                                  "expected a registered component type, found an unknown one");
        }
        // Must come before FieldsOf, which uses the sample without a null check.
        if (!samples_.Of(*type)) {
            SceneFileError::Throw(
                componentWhere,
                "expected a component type that can be made without arguments, found one that "
                "cannot");
        }
        components.push_back(
            {type, reader.ReadFields(component, FieldsOf(*type), typeName, "type", componentWhere),
             componentWhere});
    }
    return components;
}

// Changes components already in the table, so it runs once the prefab's objects have been read.
// Each key names an object and a component type, and its value holds the fields to replace.
void ObjectReader::ApplyOverrides(const Json& overrides, std::size_t firstIndex,
                                  const SceneFileLocation& where, const IdScope& scope,
                                  const IdScope& prefabScope, ObjectTable& table) {
    if (!overrides.is_object()) {
        SceneFileError::Throw(AtField(where, "overrides"),
                              "expected an object of overrides by component, found " +
                                  FieldReader::Describe(overrides));
    }
    const FieldReader reader(scope, assets_, documents_.source(), valuesRead_);
    // The root's id in the table, already mapped through every outer scope.
    const std::string instanceId = table.objects[firstIndex].id;
    for (const auto& [key, fields] : overrides.items()) {
        SceneFileLocation overrideWhere = where;
        overrideWhere.component = key;
        // The last slash parts object from type: "arm/hand/Light" is type "Light" on "arm/hand",
        // while plain "Light" has an empty path and means the root.
        const std::size_t slash = key.rfind('/');
        const std::string path = slash == std::string::npos ? "" : key.substr(0, slash);
        const std::string typeName = slash == std::string::npos ? key : key.substr(slash + 1);
        const auto entry = table.indexById.find(path.empty() ? instanceId : prefabScope.Map(path));
        // The prefab's objects are the last in the table at this point, so an index from
        // firstIndex on is inside this instance. A lower one belongs to an object read earlier,
        // which may not be overridden from here.
        if (entry == table.indexById.end() || entry->second < firstIndex) {
            SceneFileError::Throw(overrideWhere,
                                  "expected \"Component\" or \"child/Component\" naming an object "
                                  "of the prefab, found no object \"" +
                                      path + "\" in it");
        }
        ObjectRecipe& target = table.objects[entry->second];
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        // When an object has several components of the type, the first takes the override.
        const auto component =
            std::find_if(target.components.begin(), target.components.end(),
                         [type](const ComponentRecipe& recipe) { return recipe.type == type; });
        if (!type || component == target.components.end()) {
            SceneFileError::Throw(overrideWhere,
                                  "expected a component that the prefab gives this object, found "
                                  "none of type \"" +
                                      typeName + "\"");
        }
        if (!fields.is_object()) {
            SceneFileError::Throw(overrideWhere, "expected an object of field values, found " +
                                                     FieldReader::Describe(fields));
        }
        // Merges into the recipe in place, so fields that the override leaves out keep the
        // prefab's values. FieldsOf has a sample to work with, because ReadComponents checked the
        // type when it read this component.
        Merge(component->fields,
              reader.ReadFields(fields, FieldsOf(*type), typeName, {}, overrideWhere));
    }
}

// Lists a type's declared fields by walking its sample; the sample must exist. Only the addresses
// of the fields are kept, and they go on into the recipes, while the sample's own values are
// ignored.
std::vector<const Field*> ObjectReader::FieldsOf(const ComponentType& type) {
    std::vector<const Field*> fields;
    type.ForEachField(*samples_.Of(type),
                      [&fields](const Field& field, void*) { fields.push_back(&field); });
    return fields;
}

void ObjectReader::Add(ObjectTable& table, ObjectRecipe recipe, const SceneFileLocation& where) {
    // Counts objects after expansion, which the limit during parsing cannot do: a short file may
    // place a large prefab many times.
    if (table.objects.size() >= SceneFileLimits::kMaxObjects) {
        SceneFileError::Throw(where, TooManyObjects());
    }
    // The index is taken before the push, so it is the place the recipe is about to fill. A taken
    // id is refused, also when two written ids map to one: under root "guard", "fov" and
    // "guard/fov" both become "g1/fov".
    if (!table.indexById.emplace(recipe.id, table.objects.size()).second) {
        SceneFileError::Throw(AtField(where, "id"), "expected an id no other object has, found \"" +
                                                        recipe.id + "\" a second time");
    }
    table.objects.push_back(std::move(recipe));
}

}  // namespace engine
