/*
 * Mutates a small valid scene and the prefab it uses, then loads each result and checks that the
 * load either succeeds with no error logged or fails with exactly one and leaves no objects. Text
 * edits can break the JSON syntax; structural edits work on the parsed document, so their results
 * stay parseable and reach the checks behind the parser. All helpers draw from one generator with
 * a fixed seed, so runs repeat exactly, and adding or reordering a draw changes the cases that
 * follow it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/physics_types.h"
#include "engine/platform/log_capture.h"
#include "engine/scene/tag_table.h"
#include "engine/scene/world.h"
#include "engine/systems/standard_systems.h"
#include "tests/engine/data/test_components.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The reference "g1/eye" matches no id written here: it is the prefab's "guard/eye" after the
// instance id "g1" takes the place of the root id "guard".
const char* const kScene = R"({ "format": 1,
  "resources": { "Guards": "prefabs/guard" },
  "ignoreLayerCollisions": [ [11, 12] ],
  "objects": [
    { "id": "room", "name": "Room", "position": [0, 0, 0], "rotation": [0, 90, 0] },
    { "id": "g1", "parent": "room", "prefab": "prefabs/guard", "layer": 12,
      "overrides": { "Guard": { "speed": 3, "tuning": { "lives": 2 } },
                     "eye/Vision": { "viewAngle": 30 } } },
    { "id": "boss", "tag": "Enemy", "components": [
      { "type": "Guard", "kind": "Thief", "offset": [1, 2, 3], "tint": [1, 0, 0, 1],
        "numbers": [1, 2], "partner": { "ref": "g1" }, "vision": { "ref": "g1/eye" },
        "partners": [ { "asset": "prefabs/guard" }, null ],
        "tunings": [ { "speed": 2, "kind": 1 } ] } ] } ] })";

const char* const kPrefab = R"({ "format": 1, "objects": [
    { "id": "guard", "components": [ { "type": "Guard", "vision": { "ref": "guard/eye" } } ] },
    { "id": "guard/eye", "parent": "guard", "components": [ { "type": "Vision" } ] } ] })";

// Values that are wrong in as many ways as a file can be.
Json Hostile(std::mt19937& random) {
    // Builds 63 opening and 63 closing brackets, which parse to an array nested 63 deep; placed
    // inside the document it adds to the depth already there.
    std::string deep;
    for (int i = 0; i < 63; ++i) {
        deep += "[";
    }
    deep += std::string(63, ']');
    // A braced list whose items are all pairs starting with a string becomes a JSON object; any
    // other list, such as {1, 2, 3}, becomes an array. The smallest 64-bit integer is written as a
    // subtraction because its digits alone do not fit a signed literal. Some values use ids and
    // types that exist in the scene, so they are well formed but often land in the wrong place.
    const Json choices[] = {
        nullptr,
        true,
        -1,
        1e308,
        -9223372036854775807LL - 1,
        18446744073709551615ULL,
        0.5,
        "",
        "../../etc/passwd",
        "#0",
        Json::array(),
        Json::object(),
        Json::parse(deep),
        {{"ref", "nobody"}},
        {{"ref", "g1"}, {"component", "Vision"}},
        {{"asset", "prefabs/guard"}},
        {{"asset", "/abs"}},
        {1, 2, 3},
        {{"type", "Guard"}},
        {{"id", "room"}},
    };
    return choices[random() % std::size(choices)];
}

// Lists the node itself before its children, so the root is included and the whole document can be
// replaced too. The pointers lead into the tree and hold only until it is changed.
void CollectNodes(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_object() || node.is_array()) {
        for (Json& child : node) {
            CollectNodes(child, nodes);
        }
    }
}

// Replaces one value anywhere in the document, or removes, adds or repeats a
// member of one of its objects and lists.
void MutateStructure(Json& document, std::mt19937& random) {
    // Collected anew for each mutation, since an edit can invalidate pointers gathered before it.
    // The list holds at least the root, so the modulo below never divides by zero.
    std::vector<Json*> nodes;
    CollectNodes(document, nodes);
    Json& node = *nodes[random() % nodes.size()];
    const int action = static_cast<int>(random() % 4);
    // An action that does not suit the chosen node falls through to replacement: an object with
    // action 2 or 3, an empty object with action 0, and a plain value with any action.
    if (node.is_object() && !node.empty() && action == 0) {
        auto member = node.begin();
        std::advance(member, random() % node.size());
        node.erase(member.key());
    } else if (node.is_object() && action == 1) {
        node["extra"] = Hostile(random);
    } else if (node.is_array() && !node.empty() && action == 2) {
        node.push_back(node[random() % node.size()]);
    } else {
        node = Hostile(random);
    }
}

// Cuts, repeats or changes a few characters of the text.
void MutateText(std::string& text, std::mt19937& random) {
    const char* const tokens[] = {"{", "}", "[", "]",          ",",    ":",       "\"",
                                  "0", "-", "e", "9999999999", "null", "\\u0000", "\xff"};
    // The text must not be empty here. A case applies at most three mutations, each erasing at
    // most 8 characters, so no more than 24 are lost from a much longer scene.
    const std::size_t at = random() % text.size();
    switch (random() % 4) {
        case 0:
            text.erase(at, 1 + random() % 8);
            break;
        case 1:
            text.insert(at, tokens[random() % std::size(tokens)]);
            break;
        case 2:
            text[at] = tokens[random() % std::size(tokens)][0];
            break;
        default:
            // The copied piece is 0 to 39 characters long and stops at the end of the text; a
            // length of 0 changes nothing.
            text.insert(at, text.substr(at, random() % 40));
            break;
    }
}

// Loads the scene in a fresh world: success without errors, or exactly one
// error and nothing built.
void ExpectCleanOutcome(const std::string& scene, const std::string& prefab) {
    RegisterPhysicsTypes();
    test::RegisterTestComponents();
    LogCapture log;
    World world;
    InstallStandardSystems(world);
    MemoryAssetSource assets;
    assets.Set("scenes/s.json", scene);
    assets.Set("prefabs/guard.json", prefab);

    const std::optional<LoadedScene> loaded = SceneLoader(assets).Load("scenes/s.json");

    if (loaded) {
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << scene << "\n" << prefab;
        // Runs the loaded objects for two frames, so that a value the loader accepted also passes
        // through the systems. Errors logged here are not counted, as the check above has already
        // run.
        world.StepFrames(2);
    } else {
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << scene << "\n" << prefab;
        EXPECT_EQ(world.objectCount(), 0u) << scene << "\n" << prefab;
    }
}

TEST(SceneFileFuzzTest, MutatedFilesLoadOrFailWithOneErrorAndNeverCrash) {
    TagTable::Add("Enemy");
    std::mt19937 random(20261222);
    ExpectCleanOutcome(kScene, kPrefab);
    for (int i = 0; i < 400; ++i) {
        std::string scene = kScene;
        std::string prefab = kPrefab;
        // Of every four cases, the first edits the scene's text, the next two its structure and
        // the last the prefab's structure: 100, 200 and 100 of the 400.
        std::string& target = i % 4 == 3 ? prefab : scene;
        const int mutations = 1 + static_cast<int>(random() % 3);
        for (int m = 0; m < mutations; ++m) {
            if (i % 4 == 0) {
                // With exceptions turned off, text that does not parse gives a discarded value
                // instead of throwing, and the mutation is skipped.
                MutateText(target, random);
            } else if (Json document = Json::parse(target, nullptr, false);
                       !document.is_discarded()) {
                MutateStructure(document, random);
                target = document.dump();
            }
        }
        ExpectCleanOutcome(scene, prefab);
    }
}

}  // namespace
}  // namespace engine
