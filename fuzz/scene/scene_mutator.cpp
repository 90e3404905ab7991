/*
 * Changes one thing in a scene bundle while keeping it JSON. Mutate parses all files of the
 * bundle, lets Change pick one edit, then writes the files out and joins them again; input that
 * does not parse is replaced by a generated scene. Most edits use Collect to list the places they
 * could act on, pick one and alter the parsed tree in place, returning false if there is nothing
 * to work on. New values come from the generator, so they match the component schema.
 */
#include "fuzz/scene/scene_mutator.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/data/detail/json_reader.h"
#include "engine/scene/field.h"
#include "fuzz/scene/scene_bundle.h"

namespace engine::fuzz {
namespace {

using Json = nlohmann::json;

// The index tells which file the value belongs to, for edits that need its other objects. The
// pointer leads into the parsed tree and is good only until the container around the value
// changes.
struct Found {
    std::size_t file;
    Json* value;
};

// Every value of `files`, the files themselves included, that `wanted`
// picks. Files were parsed no deeper than the reader's limit, so the walk is
// as shallow.
template <class Wanted>
std::vector<Found> Collect(std::vector<Json>& files, const Wanted& wanted) {
    std::vector<Found> found;
    // The lambda is handed to itself as self because it has no name to call itself by. The return
    // type is spelled out since it cannot be deduced from a recursive call.
    const auto walk = [&](auto& self, std::size_t file, Json& value) -> void {
        if (wanted(value)) {
            found.push_back({file, &value});
        }
        // Iterating over a JSON object yields its values, so keys are never among the results.
        if (value.is_structured()) {
            for (Json& child : value) {
                self(self, file, child);
            }
        }
    };
    for (std::size_t file = 0; file < files.size(); ++file) {
        walk(walk, file, files[file]);
    }
    return found;
}

// The options must not be empty; callers check that first. The result refers into the vector,
// which has to stay alive while it is used.
template <class T>
T& PickFrom(std::vector<T>& options, Choices& choices) {
    return options[static_cast<std::size_t>(choices.Below(static_cast<int>(options.size())))];
}

// The files of a bundle, or nullopt when any is not JSON the reader takes.
std::optional<std::vector<Json>> Parse(std::string_view input) {
    std::vector<Json> files;
    for (const std::string_view text : SceneBundle::Split(input)) {
        JsonReader::Problem problem;
        std::optional<Json> file = JsonReader::Parse(text, problem);
        if (!file) {
            // One unreadable file rejects the whole bundle, so an edit never sees part of it.
            return std::nullopt;
        }
        files.push_back(std::move(*file));
    }
    return files;
}

}  // namespace

std::string SceneMutator::Mutate(std::string_view input, std::uint64_t seed,
                                 std::size_t maxSize) const {
    // A single source serves all attempts, so a repeated attempt goes on with new draws and does
    // not retry the same edit.
    Choices choices(seed);
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Parsed afresh each time, because a failed or oversized attempt may already have altered
        // the files. Nest, for one, can add a file and then return false.
        std::optional<std::vector<Json>> files = Parse(input);
        std::string output;
        if (!files || choices.Chance(2)) {
            output = generator_.Generate(choices);
        } else if (Change(*files, choices)) {
            std::vector<std::string> texts;
            for (const Json& file : *files) {
                // ChangeText can leave bytes that are not valid UTF-8, on which dump throws by
                // default. The replace handler writes a replacement character instead.
                texts.push_back(file.dump(-1, ' ', false, Json::error_handler_t::replace));
            }
            output = SceneBundle::Join(texts);
        } else {
            continue;
        }
        if (output.size() <= maxSize) {
            return output;
        }
    }
    // After four attempts that failed or came out too long, the input goes back unchanged.
    return std::string(input);
}

bool SceneMutator::Change(std::vector<Json>& files, Choices& choices) const {
    // Of eight equal draws, two go to SetField and one to each other edit; the default is reached
    // only by 7.
    switch (choices.Below(8)) {
        case 0:
        case 1:
            return SetField(files, choices);
        case 2:
            return SetNumber(files, choices);
        case 3:
            return Grow(files, choices);
        case 4:
            return Drop(files, choices);
        case 5:
            return Place(files,
                         static_cast<std::size_t>(choices.Below(static_cast<int>(files.size()))),
                         choices);
        case 6:
            return Nest(files, choices);
        default:
            return ChangeText(files, choices);
    }
}

bool SceneMutator::SetField(std::vector<Json>& files, Choices& choices) const {
    std::vector<Found> components = Collect(files, [this](const Json& value) {
        // contains has to be asked first, since operator[] on a const object needs the key to
        // exist.
        return value.is_object() && value.contains("type") && value["type"].is_string() &&
               generator_.Schema(value["type"].get_ref<const std::string&>()) != nullptr;
    });
    if (components.empty()) {
        return false;
    }
    const Found& component = PickFrom(components, choices);
    const SceneGenerator::TypeSchema& schema =
        *generator_.Schema((*component.value)["type"].get_ref<const std::string&>());
    if (schema.fields.empty()) {
        return false;
    }
    const Field& field = *schema.fields[static_cast<std::size_t>(
        choices.Below(static_cast<int>(schema.fields.size())))];
    // The draft is made from the component's own file, so that a new reference names an id found
    // there. A file without "objects" gives an empty draft.
    const Json& file = files[component.file];
    const SceneGenerator::Draft draft =
        generator_.DraftOf(file.is_object() && file.contains("objects") ? file["objects"] : Json());
    (*component.value)[field.name] = generator_.FieldValue(field, draft, choices, 1);
    return true;
}

bool SceneMutator::SetNumber(std::vector<Json>& files, Choices& choices) const {
    static const std::int64_t kIntegers[] = {
        0, -1, 1, 2, 255, 256, 65535, 2147483647, -2147483648, 4294967295, 1LL << 53};
    // Takes numbers wherever they stand, including "format" and layers, not just component fields.
    std::vector<Found> numbers =
        Collect(files, [](const Json& value) { return value.is_number(); });
    if (numbers.empty()) {
        return false;
    }
    *PickFrom(numbers, choices).value =
        choices.Chance(50) ? Json(choices.Pick(kIntegers)) : generator_.Number(choices);
    return true;
}

bool SceneMutator::Grow(std::vector<Json>& files, Choices& choices) const {
    std::vector<Found> lists =
        Collect(files, [](const Json& value) { return value.is_array() && !value.empty(); });
    if (lists.empty()) {
        return false;
    }
    const Found& list = PickFrom(lists, choices);
    Json& elements = *list.value;
    const Json& file = files[list.file];
    // Copies of objects take ids of their own, or the file would be refused
    // for its first repeated one.
    const bool objects =
        file.is_object() && file.contains("objects") && &file["objects"] == &elements;
    // Fixed before the loop, so only original elements are copied and the list at most doubles.
    const std::size_t size = elements.size();
    const int copies = 1 + choices.Below(static_cast<int>(size));
    for (int i = 0; i < copies; ++i) {
        // Copied out before the push_back, which may move the elements.
        Json copy = elements[static_cast<std::size_t>(choices.Below(static_cast<int>(size)))];
        if (objects && copy.is_object() && copy.contains("id") && copy["id"].is_string()) {
            // The suffix is the current length, which grows with each copy: in a list of three,
            // two copies of "o1" become "o1~3" and "o1~4".
            copy["id"] = copy["id"].get<std::string>() + "~" + std::to_string(elements.size());
        }
        elements.push_back(std::move(copy));
    }
    return true;
}

bool SceneMutator::Drop(std::vector<Json>& files, Choices& choices) const {
    std::vector<Found> containers =
        Collect(files, [](const Json& value) { return value.is_structured() && !value.empty(); });
    if (containers.empty()) {
        return false;
    }
    Json& container = *PickFrom(containers, choices).value;
    const int at = choices.Below(static_cast<int>(container.size()));
    // Arrays erase by index. Objects have no such form, and their iterators only step one at a
    // time, hence std::next.
    if (container.is_array()) {
        container.erase(static_cast<std::size_t>(at));
    } else {
        container.erase(std::next(container.begin(), at));
    }
    return true;
}

bool SceneMutator::Place(std::vector<Json>& files, std::size_t into, Choices& choices) const {
    // A shipped prefab or level, or one of the bundle's own but the file's.
    std::vector<std::string> assets = generator_.prefabs();
    // Starts at 1 because file 0 is the scene, which cannot be placed. Skipping into keeps a
    // prefab from placing itself directly, though two prefabs may still come to place each other.
    for (std::size_t file = 1; file < files.size(); ++file) {
        if (file != into) {
            assets.push_back(SceneBundle::PrefabAsset(file));
        }
    }
    Json& file = files[into];
    if (assets.empty() || !file.is_object() || !file.contains("objects") ||
        !file["objects"].is_array()) {
        return false;
    }
    Json& objects = file["objects"];
    Json instance = {{"id", "placed" + std::to_string(objects.size())},
                     {"prefab", PickFrom(assets, choices)},
                     {"position", generator_.Placement(false, choices)}};
    // Everything of a prefab but its root hangs below the root.
    if (into > 0 && !objects.empty() && objects[0].is_object() && objects[0].contains("id")) {
        instance["parent"] = objects[0]["id"];
    }
    objects.push_back(std::move(instance));
    return true;
}

bool SceneMutator::Nest(std::vector<Json>& files, Choices& choices) const {
    // The new prefab places the bundle's last, so each nesting goes one
    // deeper; the first places a shipped one.
    const std::size_t index = files.size();
    const std::string inner = index > 1 ? SceneBundle::PrefabAsset(index - 1)
                              : generator_.prefabs().empty()
                                  ? std::string()
                                  : generator_.prefabs()[static_cast<std::size_t>(choices.Below(
                                        static_cast<int>(generator_.prefabs().size())))];
    // Reached when the bundle has no prefab yet and the generator was given none, so there is
    // nothing to nest.
    if (inner.empty()) {
        return false;
    }
    const std::string root = "nest" + std::to_string(index);
    files.push_back({{"format", 1},
                     {"objects", Json::array({{{"id", root}},
                                              {{"id", "inner"},
                                               {"parent", root},
                                               {"position", generator_.Placement(false, choices)},
                                               {"prefab", inner}}})}});
    // Taken only after the push_back above, which may move the files and would leave an earlier
    // reference dangling.
    Json& scene = files.front();
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        return false;
    }
    // The current object count is part of the id, as in "nest3_5" for a scene of five objects.
    scene["objects"].push_back({{"id", root + "_" + std::to_string(scene["objects"].size())},
                                {"prefab", SceneBundle::PrefabAsset(index)}});
    return true;
}

bool SceneMutator::ChangeText(std::vector<Json>& files, Choices& choices) const {
    std::vector<Found> strings =
        Collect(files, [](const Json& value) { return value.is_string(); });
    if (strings.empty()) {
        return false;
    }
    // Any string value can be hit, so ids, references, component types and asset names change as
    // well as plain text.
    std::string& text = PickFrom(strings, choices).value->get_ref<std::string&>();
    const std::size_t size = text.size();
    // Makes room for the text to grow; the extra 8 bytes matter for an empty string, which would
    // otherwise have none.
    text.resize(size * 2 + 8);
    // The mutator is given the buffer, the length in use and the full capacity, and returns the
    // new length, to which the text is then cut.
    text.resize(mutateBytes_(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return true;
}

}  // namespace engine::fuzz
