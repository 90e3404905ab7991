#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/asset_source.h"
#include "engine/data/detail/asset_uses.h"
#include "engine/data/detail/field_value.h"
#include "engine/data/detail/id_scope.h"
#include "engine/data/scene_file_error.h"

namespace engine {

struct Field;
struct FieldType;

// Reads field values written in a file, checking each against the field's
// declared type: numbers in range (the type's, and the field's own if it
// declares one), enumerations by name or value, vectors of the right length,
// references well formed, asset paths inside the assets folder. Throws
// SceneFileError at the first problem. References are only read here; whether their targets exist
// is checked once the whole file is known.
class FieldReader {
public:
    // `ids` maps the ids the file writes; prefab files named as assets are
    // added to `assets`; asset paths are found in `source`. `valuesRead`
    // counts the values read by every reader of one load, which stops past
    // SceneFileLimits::kMaxValues.
    FieldReader(const IdScope& ids, AssetUses& assets, const AssetSource& source,
                std::size_t& valuesRead)
        : ids_(ids), assets_(assets), source_(source), valuesRead_(valuesRead) {}

    // `where` names the field being read.
    FieldValue Read(const nlohmann::json& value, const FieldType& type,
                    const SceneFileLocation& where) const;

    // The members of `object` as fields out of `fields` (later entries win
    // over earlier ones of the same name, so a derived type can redeclare a
    // base's field). `skipKey`, if not empty, is a member that is not a field.
    // `where.field` is the path the members are under, empty for a component.
    FieldRecord ReadFields(const nlohmann::json& object, const std::vector<const Field*>& fields,
                           std::string_view owner, std::string_view skipKey,
                           const SceneFileLocation& where) const;

    // How a message shows a value the file holds.
    static std::string Describe(const nlohmann::json& value);
    // The file an asset path names; throws at `where` when the path is not
    // acceptable.
    static std::string AssetFile(std::string_view path, const SceneFileLocation& where);
    // The same for a value that should hold the path of a prefab.
    static std::string PrefabFile(const nlohmann::json& path, const SceneFileLocation& where);

private:
    FieldValue ReadInteger(const nlohmann::json& value, const FieldType& type,
                           const SceneFileLocation& where) const;
    FieldValue ReadNumber(const nlohmann::json& value, const FieldType& type,
                          const SceneFileLocation& where) const;
    FieldValue ReadEnum(const nlohmann::json& value, const FieldType& type,
                        const SceneFileLocation& where) const;
    FieldValue ReadReference(const nlohmann::json& value, const FieldType& type,
                             const SceneFileLocation& where) const;
    FieldValue ReadList(const nlohmann::json& value, const FieldType& type,
                        const SceneFileLocation& where) const;
    FieldValue ReadRecord(const nlohmann::json& value, const FieldType& type,
                          const SceneFileLocation& where) const;
    FieldValue ReadValue(const nlohmann::json& value, const FieldType& type,
                         const SceneFileLocation& where) const;
    // The checks a field adds to those of its type.
    FieldValue ReadField(const nlohmann::json& value, const Field& field,
                         const SceneFileLocation& where) const;

    // Throws at `where` when `more` values would take the load past its most.
    void CheckRoomFor(std::size_t more, const SceneFileLocation& where) const;

    const IdScope& ids_;
    AssetUses& assets_;
    const AssetSource& source_;
    std::size_t& valuesRead_;
};

}  // namespace engine
