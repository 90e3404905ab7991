/*
 * Turns JSON into field values as each declared FieldType asks, and throws a SceneFileError naming
 * the place of the first mismatch. ReadFields matches an object's keys to fields, ReadField
 * applies a field's limits and asset path rule, and Read picks the reader for the kind. Lists and
 * records lead back into Read, so nested values meet the same checks. Passes through Read are
 * counted in valuesRead_, which limits how much one scene can hold. References are only recorded
 * here, with ids mapped through ids_ and prefab files added to assets_, and are not resolved.
 */
#include "engine/data/field_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <typeindex>
#include <utility>

#include "engine/data/asset_path.h"
#include "engine/data/scene_file_limits.h"
#include "engine/platform/quoted_text.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field.h"
#include "engine/scene/field_type.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Extends the field path by one step. An index is joined directly and a name after a dot, unless
// the path is still empty: "points" followed by "[2]" and then "x" gives "points[2].x".
SceneFileLocation At(const SceneFileLocation& where, std::string_view step) {
    SceneFileLocation inner = where;
    if (step.front() == '[' || inner.field.empty()) {
        inner.field += step;
    } else {
        inner.field += "." + std::string(step);
    }
    return inner;
}

// Both ends belong to the range.
struct IntegerRange {
    std::int64_t min;
    std::int64_t max;
};

// Integers are kept as std::int64_t, so the top of a wider unsigned type is cut to the largest
// value that can hold. unsigned char gives 0 to 255, and unsigned long long gives 0 to
// 9223372036854775807. The comparison is made in unsigned 64-bit form, which holds the maximum of
// each type listed below.
template <class T>
std::pair<const std::type_index, IntegerRange> RangeOf() {
    constexpr auto kMax = std::numeric_limits<T>::max();
    constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();
    return {typeid(T),
            {static_cast<std::int64_t>(std::numeric_limits<T>::min()),
             static_cast<std::uint64_t>(kMax) > static_cast<std::uint64_t>(kInt64Max)
                 ? kInt64Max
                 : static_cast<std::int64_t>(kMax)}};
}

// The integer types a field may have, so a value that would not fit is an
// error instead of wrapping silently.
IntegerRange RangeOfInteger(const std::type_index& type) {
    // Keyed by the built-in types, because fixed-width names such as std::int32_t are aliases of
    // them on the usual platforms. The size of long differs between platforms, and numeric_limits
    // follows it.
    static const std::map<std::type_index, IntegerRange> kRanges = {RangeOf<char>(),
                                                                    RangeOf<signed char>(),
                                                                    RangeOf<unsigned char>(),
                                                                    RangeOf<short>(),
                                                                    RangeOf<unsigned short>(),
                                                                    RangeOf<int>(),
                                                                    RangeOf<unsigned>(),
                                                                    RangeOf<long>(),
                                                                    RangeOf<unsigned long>(),
                                                                    RangeOf<long long>(),
                                                                    RangeOf<unsigned long long>()};
    const auto range = kRanges.find(type);
    // A type outside the table is held to the range of int.
    return range == kRanges.end() ? RangeOf<int>().second : range->second;
}

// Reads a whole number, which JSON may hold as a signed or unsigned integer.
bool ToInteger(const Json& value, std::int64_t& integer) {
    // Unsigned comes first because is_number_integer is true for unsigned values too, and reading
    // 9223372036854775808 as signed would wrap. On false, integer is left unchanged; a number
    // written as 3.0 is a float and also gives false.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return false;
        }
        integer = static_cast<std::int64_t>(unsignedValue);
        return true;
    }
    if (value.is_number_integer()) {
        integer = value.get<std::int64_t>();
        return true;
    }
    return false;
}

std::vector<float> ReadFloats(const Json& value, std::size_t minCount, std::size_t maxCount,
                              const std::string& expected, const SceneFileLocation& where) {
    // The type is tested first, so size() is compared only for a real list. Equal counts ask for
    // an exact length.
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        SceneFileError::Throw(where,
                              "expected " + expected + ", found " + FieldReader::Describe(value));
    }
    std::vector<float> floats;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& element = value[i];
        const SceneFileLocation elementWhere = At(where, "[" + std::to_string(i) + "]");
        if (!element.is_number()) {
            SceneFileError::Throw(elementWhere, "expected a number of " + expected + ", found " +
                                                    FieldReader::Describe(element));
        }
        const double number = element.get<double>();
        // Written as a negated comparison so that NaN fails too. It has to precede the cast, since
        // converting a double beyond float's range is undefined; 1e39 is refused here.
        if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
            SceneFileError::Throw(elementWhere, "expected a number of " + expected +
                                                    " that a float can hold, found " +
                                                    FieldReader::Describe(element));
        }
        floats.push_back(static_cast<float>(number));
    }
    return floats;
}

// The shortest text that reads back as `number`, so bounds read as written.
std::string NumberText(double number) {
    char text[32];
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(std::begin(text), std::end(text), number);
    // to_chars writes no terminator, so the text ends at result.ptr.
    return std::string(text, result.ptr);
#else
    // Standard libraries without floating-point to_chars (the web build's):
    // whole numbers in full, others at the fewest digits that read back.
    if (std::abs(number) < 1e15 && number == std::trunc(number)) {
        // Without this case 100000 would come out of the loop below as "1e+05", which already
        // reads back at one digit.
        std::snprintf(text, sizeof text, "%.0f", number);
        return text;
    }
    // Seventeen significant digits are enough for any finite double to read back exactly, so the
    // last round is sure to fit. 0.1 stops after one digit and 0.25 after two. An infinity prints
    // as "inf" and stops at once.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, number);
        if (std::strtod(text, nullptr) == number) {
            break;
        }
    }
    return text;
#endif
}

std::string EnumeratorNames(const FieldType& type) {
    std::string names;
    for (const Enumerator& enumerator : type.enumerators) {
        names += (names.empty() ? "" : ", ") + enumerator.name;
    }
    return names;
}

}  // namespace

std::string FieldReader::Describe(const Json& value) {
    // Objects and lists are summed up rather than dumped, so a large value does not flood the
    // message. Numbers, booleans and null appear as JSON text.
    switch (value.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list of " + std::to_string(value.size());
        case Json::value_t::string: {
            return QuotedText::Excerpt(value.get_ref<const std::string&>());
        }
        default:
            return value.dump();
    }
}

std::string FieldReader::AssetFile(std::string_view path, const SceneFileLocation& where) {
    std::string problem;
    std::optional<std::string> file = AssetPath::ToFile(path, problem);
    if (!file) {
        // AssetPath::ToFile explains a refusal in problem, which becomes the whole message.
        SceneFileError::Throw(where, problem);
    }
    return std::move(*file);
}

std::string FieldReader::PrefabFile(const Json& path, const SceneFileLocation& where) {
    if (!path.is_string()) {
        SceneFileError::Throw(where, "expected the path of a prefab, found " + Describe(path));
    }
    return AssetFile(path.get_ref<const std::string&>(), where);
}

void FieldReader::CheckRoomFor(std::size_t more, const SceneFileLocation& where) const {
    // Subtracting from the limit avoids the overflow that adding a huge count could cause. It
    // relies on valuesRead_ staying within the limit, which holds because Read makes this check
    // before each increment. With a limit of 10 and 8 values read, 2 more pass and 3 throw.
    if (more > SceneFileLimits::kMaxValues - valuesRead_) {
        SceneFileError::Throw(where, "expected at most " +
                                         std::to_string(SceneFileLimits::kMaxValues) +
                                         " field values in one scene, counting every list "
                                         "element and every prefab instance's");
    }
}

FieldValue FieldReader::Read(const Json& value, const FieldType& type,
                             const SceneFileLocation& where) const {
    CheckRoomFor(1, where);
    // A list counts as itself plus its elements, so [1, 2, 3] of integers adds 4. A vector or
    // colour adds 1, because its numbers do not pass through Read. The count changes although the
    // method is const, so one reader carries it from call to call.
    ++valuesRead_;
    switch (type.kind) {
        case FieldKind::Bool:
            if (!value.is_boolean()) {
                SceneFileError::Throw(where, "expected true or false, found " + Describe(value));
            }
            return {value.get<bool>()};
        case FieldKind::Integer:
            return ReadInteger(value, type, where);
        case FieldKind::Number:
            return ReadNumber(value, type, where);
        case FieldKind::String:
            if (!value.is_string()) {
                SceneFileError::Throw(where, "expected a string, found " + Describe(value));
            }
            return {value.get<std::string>()};
        case FieldKind::Enum:
            return ReadEnum(value, type, where);
        case FieldKind::Reference:
            return ReadReference(value, type, where);
        case FieldKind::List:
            return ReadList(value, type, where);
        case FieldKind::Record:
            return ReadRecord(value, type, where);
        case FieldKind::Value:
            return ReadValue(value, type, where);
    }
    // Reached for a kind with no case above. Throw must not return, here and in the other readers
    // that end with it, since no value follows.
    SceneFileError::Throw(
        where, "expected a value of a type scene files can set, found one of " + type.name);
}

FieldValue FieldReader::ReadInteger(const Json& value, const FieldType& type,
                                    const SceneFileLocation& where) const {
    const IntegerRange range = RangeOfInteger(type.type);
    std::int64_t integer = 0;
    if (!value.is_number_integer() && !value.is_number_unsigned()) {
        SceneFileError::Throw(where, "expected a whole number, found " + Describe(value));
    }
    // Past the check above, ToInteger can fail only for a value beyond std::int64_t, so the range
    // message fits both causes. For an unsigned char field, 300 is reported as outside 0 to 255.
    if (!ToInteger(value, integer) || integer < range.min || integer > range.max) {
        SceneFileError::Throw(where, "expected a whole number from " + std::to_string(range.min) +
                                         " to " + std::to_string(range.max) + ", found " +
                                         Describe(value));
    }
    return {integer};
}

FieldValue FieldReader::ReadNumber(const Json& value, const FieldType& type,
                                   const SceneFileLocation& where) const {
    if (!value.is_number()) {
        SceneFileError::Throw(where, "expected a number, found " + Describe(value));
    }
    const double number = value.get<double>();
    // The value stays a double even for a float field, but is held to float's range so that
    // narrowing it later cannot overflow. 1e300 therefore suits a double field and not a float
    // one. Whole numbers are accepted as well.
    const double largest = type.type == typeid(float) ? std::numeric_limits<float>::max()
                                                      : std::numeric_limits<double>::max();
    if (!(std::abs(number) <= largest)) {
        SceneFileError::Throw(where, std::string("expected a number a ") +
                                         (type.type == typeid(float) ? "float" : "double") +
                                         " can hold, found " + Describe(value));
    }
    return {number};
}

FieldValue FieldReader::ReadEnum(const Json& value, const FieldType& type,
                                 const SceneFileLocation& where) const {
    const std::string expected = "one of " + EnumeratorNames(type) + " (by name or value)";
    if (type.enumerators.empty()) {
        SceneFileError::Throw(where, "expected a value of " + type.name +
                                         ", which declares no values a scene file can name");
    }
    // An unknown name does not throw here but falls through to the shared error at the end, as
    // does a value of another JSON type.
    if (value.is_string()) {
        if (const Enumerator* enumerator =
                type.FindEnumerator(value.get_ref<const std::string&>())) {
            return {enumerator->value};
        }
    } else if (std::int64_t integer = 0; ToInteger(value, integer)) {
        // A number has to equal one declared enumerator. With 1 and 2 declared, 3 is refused even
        // if the enumerators are meant as flags.
        for (const Enumerator& enumerator : type.enumerators) {
            if (enumerator.value == integer) {
                return {integer};
            }
        }
    }
    SceneFileError::Throw(where, "expected " + expected + ", found " + Describe(value));
}

FieldValue FieldReader::ReadReference(const Json& value, const FieldType& type,
                                      const SceneFileLocation& where) const {
    const std::string expected =
        "a reference { \"ref\": \"id\" } or { \"asset\": \"path\" }"
        ", optionally with \"component\", or null";
    if (value.is_null()) {
        // Null is a valid reference to nothing, kept as monostate and so distinct from a field the
        // file leaves out.
        return {std::monostate{}};
    }
    if (!value.is_object()) {
        SceneFileError::Throw(where, "expected " + expected + ", found " + Describe(value));
    }
    Reference reference;
    // Only the address is kept, so the FieldType has to outlive the reference.
    reference.type = &type;
    reference.where = where;
    const bool local = value.contains("ref");
    const bool asset = value.contains("asset");
    // The two flags are equal when both keys are present or both are missing, and either way the
    // target would be unclear.
    if (local == asset) {
        SceneFileError::Throw(
            where, "expected " + expected + ", found an object with " +
                       (local ? "both \"ref\" and \"asset\"" : "neither \"ref\" nor \"asset\""));
    }
    // Proves that each member is a string before get_ref is used below. On another type get_ref
    // would throw the JSON library's own exception, which SceneFileReader does not catch.
    for (const auto& [key, member] : value.items()) {
        if (key != "ref" && key != "asset" && key != "component") {
            SceneFileError::Throw(
                where, "expected " + expected + ", found the unknown key \"" + key + "\"");
        }
        if (!member.is_string()) {
            SceneFileError::Throw(
                where, "expected \"" + key + "\" to be a string, found " + Describe(member));
        }
    }
    if (value.contains("component")) {
        const std::string& name = value["component"].get_ref<const std::string&>();
        reference.component = ComponentRegistry::Instance().Find(name);
        if (!reference.component) {
            SceneFileError::Throw(
                where, "expected a component type, found the unknown type \"" + name + "\"");
        }
    }
    if (local) {
        const std::string& id = value["ref"].get_ref<const std::string&>();
        if (id.empty() || id.front() == '#') {
            SceneFileError::Throw(where,
                                  "expected the id of an object, found " + Describe(value["ref"]));
        }
        // Stored as ids_ maps it, not as the file spells it. Nothing here checks that an object
        // with this id exists.
        reference.id = ids_.Map(id);
    } else {
        reference.asset = AssetFile(value["asset"].get_ref<const std::string&>(), where);
        // Records the use with its place, so the prefab can be read as a template and a fault in
        // it reported where it was named.
        assets_.emplace(reference.asset, where);
    }
    return {std::move(reference)};
}

FieldValue FieldReader::ReadList(const Json& value, const FieldType& type,
                                 const SceneFileLocation& where) const {
    if (!value.is_array()) {
        SceneFileError::Throw(where,
                              "expected a list (" + type.name + "), found " + Describe(value));
    }
    // Before the room is made: a long list in a prefab placed many times
    // once took gigabytes.
    CheckRoomFor(value.size(), where);
    FieldList list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The check above reserves nothing in the count; each element adds itself here, and a
        // nested list makes its own check for its elements.
        list.push_back(Read(value[i], *type.element, At(where, "[" + std::to_string(i) + "]")));
    }
    return {std::move(list)};
}

FieldValue FieldReader::ReadRecord(const Json& value, const FieldType& type,
                                   const SceneFileLocation& where) const {
    if (!value.is_object()) {
        SceneFileError::Throw(
            where, "expected an object of " + type.name + " fields, found " + Describe(value));
    }
    // ReadFields takes pointers, so the fields stay where the type holds them and the record can
    // refer to them.
    std::vector<const Field*> fields;
    for (const Field& field : type.fields) {
        fields.push_back(&field);
    }
    return {ReadFields(value, fields, type.name, {}, where)};
}

FieldRecord FieldReader::ReadFields(const Json& object, const std::vector<const Field*>& fields,
                                    std::string_view owner, std::string_view skipKey,
                                    const SceneFileLocation& where) const {
    // Only keys present in the object produce entries, so a field the file omits is absent from
    // the record rather than filled with a default.
    FieldRecord record;
    for (const auto& [key, member] : object.items()) {
        // Lets the caller keep one key of its own in the object without having it reported as an
        // unknown field.
        if (!skipKey.empty() && key == skipKey) {
            continue;
        }
        const Field* found = nullptr;
        // Searches from the back, so the last field of a name wins. With fields "speed", "size",
        // "speed", the key "speed" sets the third.
        for (auto field = fields.rbegin(); field != fields.rend() && !found; ++field) {
            if ((*field)->name == key) {
                found = *field;
            }
        }
        const SceneFileLocation fieldWhere = At(where, key);
        if (!found) {
            std::string names;
            for (const Field* field : fields) {
                names += (names.empty() ? "" : ", ") + field->name;
            }
            SceneFileError::Throw(fieldWhere,
                                  "expected a field of " + std::string(owner) +
                                      (names.empty() ? " (it declares none)" : " (" + names + ")") +
                                      ", found an unknown field");
        }
        // The record keeps a pointer to the field, so the field has to outlive it.
        record.push_back({found, ReadField(member, *found, fieldWhere)});
    }
    return record;
}

FieldValue FieldReader::ReadField(const Json& value, const Field& field,
                                  const SceneFileLocation& where) const {
    FieldValue read = Read(value, *field.type, where);
    if (field.minimum || field.maximum) {
        // Limits belong only on fields whose value is stored as an integer or a double. For
        // another kind std::get throws std::bad_variant_access, which is not a SceneFileError.
        const double number = std::holds_alternative<std::int64_t>(read.data)
                                  ? static_cast<double>(std::get<std::int64_t>(read.data))
                                  : std::get<double>(read.data);
        // Both limits are inclusive and either may be missing; an absent one is printed as an
        // infinity. A field with a minimum of 0 and no maximum refuses -1 with "from 0 to inf".
        if ((field.minimum && number < *field.minimum) ||
            (field.maximum && number > *field.maximum)) {
            SceneFileError::Throw(where, "expected a value from " +
                                             NumberText(field.minimum.value_or(-HUGE_VAL)) +
                                             " to " + NumberText(field.maximum.value_or(HUGE_VAL)) +
                                             ", found " + Describe(value));
        }
    }
    if (field.assetPath) {
        auto& path = std::get<std::string>(read.data);
        // An empty path names no file and is kept as it is, before the path rules could refuse it.
        if (path.empty()) {
            return read;
        }
        std::string problem;
        if (!AssetPath::Check(path, problem)) {
            SceneFileError::Throw(where, problem);
        }
        // Such a field needs a real path on disk, so a source that returns nullopt cannot supply
        // it, even if it could read the file's contents.
        std::optional<std::string> file = source_.FileOnDisk(path);
        if (!file) {
            SceneFileError::Throw(where, "expected a file these assets keep on disk, found " +
                                             Describe(value) + " in assets held in memory");
        }
        // From here on the field holds the source's disk path instead of the one written in the
        // file. Messages above quote the JSON value, which is unchanged.
        path = std::move(*file);
    }
    return read;
}

FieldValue FieldReader::ReadValue(const Json& value, const FieldType& type,
                                  const SceneFileLocation& where) const {
    if (type.type == typeid(Vector2)) {
        const auto v = ReadFloats(value, 2, 2, "[x, y]", where);
        return {Vector2(v[0], v[1])};
    }
    if (type.type == typeid(Vector3)) {
        const auto v = ReadFloats(value, 3, 3, "[x, y, z]", where);
        return {Vector3(v[0], v[1], v[2])};
    }
    if (type.type == typeid(Vector4)) {
        const auto v = ReadFloats(value, 4, 4, "[x, y, z, w]", where);
        return {Vector4(v[0], v[1], v[2], v[3])};
    }
    if (type.type == typeid(Quaternion)) {
        // Exactly three angles are taken; a list of four quaternion components is refused.
        const auto v = ReadFloats(value, 3, 3, "Euler angles [x, y, z] in degrees", where);
        return {Quaternion::Euler(v[0], v[1], v[2])};
    }
    if (type.type == typeid(Color)) {
        const auto v = ReadFloats(value, 3, 4, "a colour [r, g, b] or [r, g, b, a]", where);
        // Alpha defaults to fully opaque, so [1, 0, 0] becomes (1, 0, 0, 1). Components are not
        // limited to 1.
        return {Color(v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f)};
    }
    // A further value type needs its own branch above before scene files can set it.
    SceneFileError::Throw(where,
                          "expected a field scene files can set, found one of type " + type.name);
}

}  // namespace engine
