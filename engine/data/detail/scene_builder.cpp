/*
 * Turns a checked scene description into live objects in the current world. Work runs in two
 * phases: Create makes objects, parents and components, and WriteFields then stores field values,
 * so a reference can point at an object listed later or in another template. Built carries the
 * result of the first phase to the second as lists that run parallel to the table's objects, which
 * is why indices computed from the table also address live objects. Templates found in the world's
 * TemplateCache skip both phases and serve only as reference targets and resources.
 */
#include "engine/data/detail/scene_builder.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <variant>

#include "engine/data/detail/template_cache.h"
#include "engine/platform/assert.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field.h"
#include "engine/scene/field_type.h"
#include "engine/scene/spawn_scope.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Stores a plain value of type T, which the reader has already checked.
template <class T>
void Store(const FieldValue& value, void* address) {
    *static_cast<T*>(address) = std::get<T>(value.data);
}

}  // namespace

// Call it once per builder: templates_ keeps its entries and emplace does not replace one that is
// already there.
LoadedScene SceneBuilder::Build() {
    World& world = World::Current();
    TemplateCache& cache = world.State<TemplateCache>();
    std::set<std::string> reused;
    for (const auto& [file, table] : description_.templates) {
        // Messages and the cache name a prefab by the file its root came from,
        // which tells apart prefabs of the same path in different assets.
        const std::string& key = table.objects.front().file;
        // An empty object list means the cache had no entry, since a built template has at least
        // its root.
        if (Built cached = Reuse(cache.Find(key)); !cached.objects.empty()) {
            templates_.emplace(file, std::move(cached));
            reused.insert(file);
            continue;
        }
        templates_.emplace(file, Create(table, true));
        // The template is cached before its fields are written; that happens further down, once
        // every template exists.
        cache.Add(key, file, templates_.at(file).objects);
    }
    for (const auto& [name, file] : description_.resources) {
        SceneObject& root = *templates_.at(file).objects.front();
        // A reused template may already be registered under this name, so Add runs only when the
        // name yields something other than this root.
        if (world.resources().Load<SceneObject>(name) != &root) {
            world.resources().Add(name, root);
        }
    }

    for (const SceneSettingRegistry::Apply& apply : description_.settings) {
        apply(world);
    }
    LoadedScene loaded;
    // Lives until the function returns, so scene creation and all field writes fall inside it,
    // while template creation and settings come before it.
    SpawnScope scope;
    const Built scene = Create(description_.scene, false);
    for (const auto& [file, table] : description_.templates) {
        // Reused templates keep the values they hold; only those created in this call are filled
        // in.
        if (!reused.contains(file)) {
            WriteFields(table, templates_.at(file));
        }
    }
    WriteFields(description_.scene, scene);
    for (std::size_t i = 0; i < scene.objects.size(); ++i) {
        const ObjectRecipe& recipe = description_.scene.objects[i];
        loaded.objects.emplace(recipe.id, scene.objects[i]);
        if (recipe.parent.empty()) {
            loaded.roots.emplace_back(scene.objects[i]);
        }
    }
    return loaded;
}

// Drops the cached entry first, because Build would otherwise hand back the old objects. Other
// templates may still come from the cache, and the whole description is built, scene included.
SceneObject* SceneBuilder::BuildTemplate(const std::string& file) {
    World::Current().State<TemplateCache>().Drop(
        description_.templates.at(file).objects.front().file);
    Build();
    return templates_.at(file).objects.front();
}

// Reads the component lists from the live objects again, in the layout Create records. An empty
// input gives an empty Built.
SceneBuilder::Built SceneBuilder::Reuse(const std::vector<SceneObject*>& objects) {
    Built built;
    for (SceneObject* object : objects) {
        built.objects.push_back(object);
        built.components.push_back(object->components());
    }
    return built;
}

// Runs in separate passes over the table: every object exists before parents are linked, so a
// child may be listed ahead of its parent.
SceneBuilder::Built SceneBuilder::Create(const ObjectTable& table, bool asTemplate) {
    Built built;
    for (const ObjectRecipe& recipe : table.objects) {
        SceneObject* object = asTemplate ? SceneObject::CreateTemplate(recipe.name)
                                         : SceneObject::Create(recipe.name);
        object->SetTag(recipe.tag);
        object->SetLayer(recipe.layer);
        built.objects.push_back(object);
    }
    for (std::size_t i = 0; i < table.objects.size(); ++i) {
        const ObjectRecipe& recipe = table.objects[i];
        Transform* transform = built.objects[i]->transform();
        if (!recipe.parent.empty()) {
            const std::size_t parent = table.indexById.at(recipe.parent);
            transform->SetParent(built.objects[parent]->transform(), false);
        }
        // Set after parenting, so the recipe's position, rotation and scale end up as local values
        // under the final parent.
        transform->SetLocalPositionAndRotation(recipe.position, recipe.rotation);
        transform->SetLocalScale(recipe.scale);
    }
    for (std::size_t i = 0; i < table.objects.size(); ++i) {
        SceneObject& object = *built.objects[i];
        for (const ComponentRecipe& component : table.objects[i].components) {
            [[maybe_unused]] const Component* added = object.AddComponent(*component.type);
            ENGINE_ASSERT(added != nullptr, "A checked component type could not be made");
        }
        // Taken once all of the object's components are added, so the stored list is complete,
        // including the Transform that no recipe lists.
        built.components.push_back(object.components());
    }
    // Deactivation waits until every object has its parent and components.
    for (std::size_t i = 0; i < table.objects.size(); ++i) {
        if (!table.objects[i].active) {
            built.objects[i]->SetActive(false);
        }
    }
    return built;
}

// `built` must come from this same table, as objects and components are matched purely by index.
void SceneBuilder::WriteFields(const ObjectTable& table, const Built& built) {
    for (std::size_t i = 0; i < table.objects.size(); ++i) {
        const std::vector<ComponentRecipe>& recipes = table.objects[i].components;
        for (std::size_t k = 0; k < recipes.size(); ++k) {
            // Slot 0 is the object's Transform, so recipes start one later: with two recipes the
            // list holds three components, and recipe 1 is at slot 2.
            Component& component = *built.components[i][k + 1];
            for (const FieldAssignment& assignment : recipes[k].fields) {
                const ComponentType::FieldSlot slot =
                    component.componentType().FindField(component, assignment.field->name);
                ENGINE_ASSERT(slot.field == assignment.field, "A checked field was not found");
                Write(assignment.value, *assignment.field->type, slot.address, built);
            }
        }
    }
}

// Recurses through lists and records until it reaches plain values. `own` is passed along
// unchanged so that a reference nested at any depth still resolves against the objects of its own
// table.
void SceneBuilder::Write(const FieldValue& value, const FieldType& type, void* address,
                         const Built& own) {
    switch (type.kind) {
        case FieldKind::Bool:
            Store<bool>(value, address);
            return;
        case FieldKind::Integer:
        case FieldKind::Enum:
            type.setInteger(address, std::get<std::int64_t>(value.data));
            return;
        case FieldKind::Number:
            type.setNumber(address, std::get<double>(value.data));
            return;
        case FieldKind::String:
            Store<std::string>(value, address);
            return;
        case FieldKind::Reference: {
            // A value holding no Reference is a null one and clears the target.
            const auto* reference = std::get_if<Reference>(&value.data);
            type.setTarget(address, reference ? Target(*reference, own) : nullptr);
            return;
        }
        case FieldKind::List: {
            const auto& list = std::get<FieldList>(value.data);
            // Sized before any element is written, so the addresses from `at` stay valid through
            // the loop. A list of 2 written over one of 3 leaves 2 elements.
            type.resize(address, list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                Write(list[i], *type.element, type.at(address, i), own);
            }
            return;
        }
        case FieldKind::Record: {
            // A record written in a file is whole: what it leaves out takes the
            // declared default, whatever the record held before.
            const auto& record = std::get<FieldRecord>(value.data);
            // Walks the declared fields rather than the given ones, so omissions are noticed. If a
            // type declares `a` and `b` and the file gives only `a`, `b` is reset through
            // applyDefault; without an applyDefault it keeps its current value.
            for (const Field& field : type.fields) {
                const auto given =
                    std::find_if(record.begin(), record.end(),
                                 [&field](const FieldAssignment& a) { return a.field == &field; });
                if (given != record.end()) {
                    Write(given->value, *field.type, field.address(address), own);
                } else if (field.applyDefault) {
                    field.applyDefault(field.address(address));
                }
            }
            return;
        }
        case FieldKind::Value:
            std::visit(
                [address](const auto& stored) {
                    using Stored = std::decay_t<decltype(stored)>;
                    // The visitor is instantiated for each alternative of the variant, so the
                    // branch must be chosen at compile time; the cast is valid only for these math
                    // types.
                    if constexpr (std::is_same_v<Stored, Vector2> ||
                                  std::is_same_v<Stored, Vector3> ||
                                  std::is_same_v<Stored, Vector4> ||
                                  std::is_same_v<Stored, Quaternion> ||
                                  std::is_same_v<Stored, Color>) {
                        *static_cast<Stored*>(address) = stored;
                    } else {
                        ENGINE_ASSERT(false, "A checked value has no plain type");
                    }
                },
                value.data);
            return;
    }
}

// An empty asset means the reference stays within the table being written; otherwise it names a
// template, which Build has put in templates_ before any field is written.
Object* SceneBuilder::Target(const Reference& reference, const Built& own) const {
    const Built& built = reference.asset.empty() ? own : templates_.at(reference.asset);
    if (reference.componentIndex == Reference::kSceneObject) {
        return built.objects[reference.objectIndex];
    }
    // componentIndex counts from the start of the full list, Transform included, so it needs no
    // offset of one as recipe indices do in WriteFields.
    return built
        .components[reference.objectIndex][static_cast<std::size_t>(reference.componentIndex)];
}

}  // namespace engine
