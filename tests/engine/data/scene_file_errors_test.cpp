/*
 * Feeds faulty scene files to SceneLoader from an in-memory asset source and checks that the load
 * returns nothing and logs the expected error. Single faults run through one parameterized test:
 * Scene() and Guard() wrap the faulty piece in otherwise valid JSON, AddPrefabs() supplies the
 * prefabs it may name, and the test body compares the whole message. The limits on nesting, object
 * count, file size and value count have tests of their own, which generate files at or past the
 * limit. Loads within one test share the fixture's log, so a test that loads repeatedly must clear
 * the log or expect the entries of every load.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/resources.h"
#include "tests/engine/data/test_components.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

// One case of the parameterized test: what to call it, the text stored as scenes/s.json, and the
// error that loading it must log.
struct BadFile {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::string scene;
    // The full message, compared for equality. It opens with the file the fault is reported in,
    // which can be a prefab instead of the scene, so each case spells out its own prefix.
    std::string error;

    // GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
    // failure or a test listing would show the struct as raw bytes.
    friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }
};

// Prefabs the bad scenes use; each scene below has exactly one fault.
void AddPrefabs(MemoryAssetSource& assets) {
    // The one sound prefab here, with a root and one child. Override cases address the child
    // relative to the root, so "guard/eye" is written "eye/Vision" there.
    assets.Set("prefabs/guard.json", R"({ "format": 1, "objects": [
        { "id": "guard", "components": [ { "type": "Guard" } ] },
        { "id": "guard/eye", "parent": "guard", "components": [ { "type": "Vision" } ] } ] })");
    // This prefab and the next place each other, so expanding either comes back to itself. Each is
    // valid JSON with one root, which leaves the cycle as the only fault to report.
    assets.Set("prefabs/a.json", R"({ "format": 1, "objects": [
        { "id": "a" }, { "id": "inner", "parent": "a", "prefab": "prefabs/b" } ] })");
    assets.Set("prefabs/b.json", R"({ "format": 1, "objects": [
        { "id": "b" }, { "id": "inner", "parent": "b", "prefab": "prefabs/a" } ] })");
    // Neither object names a parent, so the second one is a second root.
    assets.Set("prefabs/two_roots.json", R"({ "format": 1, "objects": [
        { "id": "one" }, { "id": "two" } ] })");
    // The fault sits in a component field inside the prefab, so the error has to name this file
    // and its object "root", not the scene that places it.
    assets.Set("prefabs/broken.json", R"({ "format": 1, "objects": [
        { "id": "root", "components": [ { "type": "Guard", "speed": "fast" } ] } ] })");
    // The text ends right after the opened list. It is 28 characters long, which is why the
    // expected parse error points at column 29.
    assets.Set("prefabs/not_json.json", R"({ "format": 1, "objects": [ )");
}

// A valid start, so every fault comes after objects and templates that would
// otherwise have been made.
const std::string kResources = R"("resources": { "R": "prefabs/guard" }, )";

// Builds a scene around the faulty piece. The sound object "first" takes index 0, so an object
// passed in is number 1 and is reported as "#1" when it has no id. `top` goes straight in front of
// "objects", so it must be empty or end with a comma. With `objects` empty the joining comma is
// dropped too, since a trailing one would be a JSON error of its own.
std::string Scene(const std::string& objects, const std::string& top = kResources) {
    return R"({ "format": 1, )" + top +
           R"("objects": [ { "id": "first", "components": [ { "type": "Guard",
               "partner": { "asset": "prefabs/guard" } } ] })" +
           (objects.empty() ? "" : ", " + objects) + " ] }";
}

// Wraps component fields in an object with the id "g", ready to pass to Scene(). `fields` must not
// be empty: the comma after the type would then be left dangling and the JSON would not parse.
std::string Guard(const std::string& fields) {
    return R"({ "id": "g", "components": [ { "type": "Guard", )" + fields + " } ] }";
}

// The start of each message about the scene itself. The path must match the one the parameterized
// test stores the scene under.
const std::string kFile = "scenes/s.json: ";

// Joins the world fixture with GoogleTest's parameter interface. WithParamInterface is used
// instead of TestWithParam because the fixture already brings in the Test base class, and a second
// one would make it ambiguous.
class SceneFileErrorsTest : public test::WorldFixture,
                            public ::testing::WithParamInterface<BadFile> {
protected:
    // GoogleTest builds a new fixture for each test, so this runs ahead of every case.
    SceneFileErrorsTest() {
        RegisterPhysicsTypes();
        RegisterPhysicsTypes();
        // Scene() puts a Guard in each scene it builds. Were that type not registered, those cases
        // would report an unknown component instead of the fault they are about.
        test::RegisterTestComponents();
    }
};

// Runs once for each BadFile. A fault must give one error and leave no trace: no returned scene,
// no objects in the world and no resource entry.
TEST_P(SceneFileErrorsTest, GivesOneErrorAndLoadsNothing) {
    MemoryAssetSource assets;
    AddPrefabs(assets);
    // The prefabs are already in the source at this point, so a case can refer to them by path,
    // and the scene goes under the path that kFile spells out.
    assets.Set("scenes/s.json", GetParam().scene);

    const std::optional<LoadedScene> loaded = SceneLoader(assets).Load("scenes/s.json");

    EXPECT_FALSE(loaded.has_value());
    // Fatal on a mismatch, because the next line calls back() on the entries, which is undefined
    // for an empty list. The count also catches a loader that reports follow-on errors after the
    // first.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // Takes the last entry of whatever level, so the error must also be the last thing logged.
    EXPECT_EQ(log.Entries().back().message, GetParam().error);
    // The object "first" is valid and comes before the fault, so this fails if objects are made
    // while the file is still being checked and then left behind.
    EXPECT_EQ(world.objectCount(), 0u);
    // Most scenes map "R" to a sound prefab, so finding it here would mean resources were
    // published before the whole file was accepted.
    EXPECT_EQ(Resources::Load("R"), nullptr);
}

using BadSceneFileTest = test::WorldFixture;

// Compares the whole log, so a second message of whatever level would fail the test as well.
TEST_F(BadSceneFileTest, AMissingSceneFileIsNamed) {
    const MemoryAssetSource assets;
    EXPECT_FALSE(SceneLoader(assets).Load("scenes/none.json").has_value());
    EXPECT_EQ(
        log.Entries(),
        (std::vector<LogEntry>{{LogLevel::Error, "scenes/none.json: there is no such file"}}));
}

// Each prefab places the next one twice, so the object count doubles with each level while the
// files stay few and tiny. The loader has to count objects as instances expand, since no single
// file here looks large.
TEST_F(BadSceneFileTest, PrefabsThatMultiplyWithoutEndAreStopped) {
    MemoryAssetSource assets;
    // Sixteen levels stay below the nesting limit of 32, so the object count is what must stop the
    // load. The last prefab holds 1 object and each one above holds 1 plus twice the next: 1, 3, 7
    // and so on up to 65535 for p0, well past 20000.
    constexpr int kLevels = 16;
    for (int i = 0; i < kLevels; ++i) {
        const std::string inner = "prefabs/p" + std::to_string(i + 1);
        // The last level is a single leaf, which ends the chain. For the others, the raw strings
        // break off inside the quotes of "prefab" so that the next prefab's path can be put in
        // between.
        assets.Set("prefabs/p" + std::to_string(i) + ".json",
                   i + 1 == kLevels ? R"({ "format": 1, "objects": [ { "id": "leaf" } ] })"
                                    : R"({ "format": 1, "objects": [ { "id": "p" },
                           { "id": "a", "parent": "p", "prefab": ")" +
                                          inner + R"(" },
                           { "id": "b", "parent": "p", "prefab": ")" +
                                          inner + R"(" } ] })");
    }
    // The scene's only object is an instance of p0, so the count comes entirely from the prefabs.
    assets.Set("scenes/s.json", R"({ "format": 1, "objects": [ { "prefab": "prefabs/p0" } ] })");

    EXPECT_FALSE(SceneLoader(assets).Load("scenes/s.json").has_value());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // Matches only the wording of the limit, which leaves open the file and object at which the
    // count runs out. The message is streamed so that a failure shows what was logged.
    EXPECT_NE(log.Entries().back().message.find(
                  "expected at most 20000 objects in one scene or prefab, counting every prefab "
                  "instance's"),
              std::string::npos)
        << log.Entries().back().message;
    // Objects expanded before the limit was reached must not remain in the world.
    EXPECT_EQ(world.objectCount(), 0u);
}

// A chain of prefabs, each placing the next; `depth` of them below the scene.
MemoryAssetSource PrefabChain(int depth) {
    MemoryAssetSource assets;
    for (int i = 0; i < depth; ++i) {
        // The last prefab gets no child, so a depth of 2 gives p0 with a child that places p1, and
        // p1 with its root alone. The + operators bind tighter than the conditional, so the whole
        // joined text belongs to the second branch.
        const std::string inner = i + 1 == depth ? "" : R"(, { "id": "c", "parent": "p",
            "prefab": "prefabs/p)" + std::to_string(i + 1) + R"(" })";
        assets.Set("prefabs/p" + std::to_string(i) + ".json",
                   R"({ "format": 1, "objects": [ { "id": "p" })" + inner + " ] }");
    }
    // The scene places p0 directly, which makes p0 the first level and p(depth - 1) the last.
    assets.Set("scenes/s.json", R"({ "format": 1, "objects": [ { "prefab": "prefabs/p0" } ] })");
    return assets;
}

// Ten thousand prefabs, each inside the last, once overflowed the reader's
// stack; the file chain stops at its 33rd link and is named.
TEST_F(BadSceneFileTest, PrefabsNestedPastTheDepthLimitAreRefusedNamingTheChain) {
    // Exactly at the limit, so this chain must still load. It pins the boundary from the accepted
    // side.
    const MemoryAssetSource deepest = PrefabChain(32);
    const std::optional<LoadedScene> loaded = SceneLoader(deepest).Load("scenes/s.json");
    ASSERT_TRUE(loaded.has_value());
    // An instance and the root of its prefab are one object, not two. The 32 prefabs p0 to p31
    // therefore give 32 objects, with none extra for the scene's own entry.
    EXPECT_EQ(loaded->objects.size(), 32u);

    // The first depth is one past the limit and the second far past it. Both must give the same
    // message, because reading stops at the first link too deep, whatever lies below it.
    for (const int depth : {33, 10000}) {
        // The error count below is for one load. Without clearing, the second pass would find two
        // errors.
        log.Clear();
        const MemoryAssetSource assets = PrefabChain(depth);
        EXPECT_FALSE(SceneLoader(assets).Load("scenes/s.json").has_value());
        std::string chain = "scenes/s.json";
        // Inclusive, so the chain lists p0 to p32: the 32 allowed links and the one that is
        // refused.
        for (int i = 0; i <= 32; ++i) {
            chain += " -> prefabs/p" + std::to_string(i) + ".json";
        }
        // Prints the depth on failure, as both passes share this line. It is fatal because back()
        // below needs an entry.
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << depth;
        // The fault is reported where the link is written. Object "c" in p31, the 32nd prefab, is
        // what places p32, the 33rd.
        EXPECT_EQ(log.Entries().back().message,
                  "prefabs/p31.json: object \"c\", field \"prefab\": expected prefabs placed at "
                  "most 32 deep inside each other, found the chain " +
                      chain);
    }
}

// Counts the files read whole, so a test can see a file refused unread.
class CountingAssetSource : public MemoryAssetSource {
public:
    // Counts the call before passing it on, so an attempt to read a path that does not exist would
    // count too.
    std::optional<std::string> Read(const std::string& path) const override {
        ++reads;
        return MemoryAssetSource::Read(path);
    }
    // Mutable because Read() is const in the base class and still has to count. Tests reset it by
    // assigning 0.
    mutable int reads = 0;
};

// A 217 MB scene once took 2.9 GB before its objects were counted.
TEST_F(BadSceneFileTest, AFileOverTheSizeLimitIsRefusedUnread) {
    // A complete scene on its own. Trailing spaces are legal JSON whitespace, so padding changes
    // the size of the file without changing its meaning.
    const std::string scene = R"({ "format": 1, "objects": [] })";
    CountingAssetSource assets;
    // Pads to exactly 16777216 bytes, the largest size allowed. Subtracting the length of the
    // scene keeps the total exact if that text changes.
    assets.Set("scenes/s.json", scene + std::string(16 * 1024 * 1024 - scene.size(), ' '));
    EXPECT_TRUE(SceneLoader(assets).Load("scenes/s.json").has_value());

    // One byte more than the file that just loaded, so size is the only difference between the
    // two.
    assets.Set("scenes/s.json", scene + std::string(16 * 1024 * 1024 + 1 - scene.size(), ' '));
    // A small scene that is fine to read itself but places an oversized prefab, to show that the
    // limit applies to prefabs as well.
    assets.Set("scenes/p.json", R"({ "format": 1, "objects": [ { "prefab": "prefabs/big" } ] })");
    // Twenty MiB of opening brackets is not valid JSON. A parser given this text would report
    // something other than its size.
    assets.Set("prefabs/big.json", std::string(20 * 1024 * 1024, '['));
    // Drops the read made by the successful load above, so that only the two refused loads are
    // counted.
    assets.reads = 0;
    EXPECT_FALSE(SceneLoader(assets).Load("scenes/s.json").has_value());
    EXPECT_FALSE(SceneLoader(assets).Load("scenes/p.json").has_value());
    // The single read is scenes/p.json, which must be opened to learn of its prefab. Both
    // oversized files are turned away by their size alone.
    EXPECT_EQ(assets.reads, 1);
    // The whole log of the test, so it also shows that the load at the exact limit logged nothing.
    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{{LogLevel::Error,
                                      "scenes/s.json: expected a file of at most 16 MiB, found one "
                                      "of 16777217 bytes"},
                                     {LogLevel::Error,
                                      "prefabs/big.json: expected a file of at most 16 MiB, found "
                                      "one of 20971520 bytes"}}));
}

// The limit on objects stops the read at the first past it: what follows
// is never parsed, let alone kept.
TEST_F(BadSceneFileTest, AFileOfMoreObjectsThanTheLimitStopsAtTheFirstPastIt) {
    std::string objects;
    // Inclusive, so this writes 20001 objects, numbered 0 to 20000. The last is the first one past
    // the limit.
    for (int i = 0; i <= 20000; ++i) {
        objects += "{}, ";
    }
    MemoryAssetSource assets;
    // The list is left open and followed by text that is not JSON. If the reader went on past the
    // limit, it would report a syntax error instead of the count.
    assets.Set("scenes/s.json", R"({ "format": 1, "objects": [ )" + objects + "not JSON");
    EXPECT_FALSE(SceneLoader(assets).Load("scenes/s.json").has_value());
    // Objects without an id are named by their index from zero, so "#20000" is the 20001st.
    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{{LogLevel::Error,
                                      "scenes/s.json: object \"#20000\": expected at most 20000 "
                                      "objects in one scene or prefab, counting every prefab "
                                      "instance's"}}));
}

// A 2 MB prefab of one long list, placed forty times, once took 2.4 GB:
// values are counted as they are read, every instance's included, and a
// list is refused before room is made for it.
TEST_F(BadSceneFileTest, ValuesPastTheLimitAreRefusedAsTheyAreRead) {
    // This suite uses the plain world fixture, which has no constructor here to register the test
    // components, and the prefab below needs Guard.
    test::RegisterTestComponents();
    // One zero plus the 500000 added in the loop makes 500001 elements. The text is about 1.5 MB,
    // far below the file size limit, so that check does not get in the way.
    std::string numbers = "0";
    for (int i = 0; i < 500000; ++i) {
        numbers += ", 0";
    }
    MemoryAssetSource assets;
    assets.Set("prefabs/long.json", R"({ "format": 1, "objects": [ { "id": "long",
        "components": [ { "type": "Guard", "numbers": [ )" +
                                        numbers + " ] } ] } ] }");
    std::string instances;
    // One copy of the list fits within a million values, but two make 1000002. The limit is
    // therefore crossed at the second of the forty instances, and only if each instance is counted
    // separately.
    for (int i = 0; i < 40; ++i) {
        // The separator is wrapped in std::string because two character pointers cannot be added.
        // The first instance gets none, which avoids a leading comma.
        instances += std::string(i == 0 ? "" : ", ") + R"({ "id": "i)" + std::to_string(i) +
                     R"(", "prefab": "prefabs/long" })";
    }
    assets.Set("scenes/s.json", R"({ "format": 1, "objects": [ )" + instances + " ] }");

    EXPECT_FALSE(SceneLoader(assets).Load("scenes/s.json").has_value());
    // The error names the prefab and the field whose values run over, not the instance in the
    // scene that brought them in.
    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{{LogLevel::Error,
                                      "prefabs/long.json: object \"long\", component \"Guard\", "
                                      "field \"numbers\": expected at most 1000000 field values in "
                                      "one scene, counting every list element and every prefab "
                                      "instance's"}}));
    // The first instance was within the limit, yet nothing of it may stay in the world.
    EXPECT_EQ(world.objectCount(), 0u);
}

// The empty prefix keeps test names short, and the lambda ends them with the case's name instead
// of an index. Messages are compared in full, so rewording one in the loader means changing it
// here. The same goes for the lists of valid keys and fields they quote: a field added to Guard
// belongs in the UnknownField case too. List positions in messages count from zero, so "three" in
// [1, 2, "three"] is numbers[2], and the 40 in [[1, 2], [3, 40]] is ignoreLayerCollisions[1][1].
INSTANTIATE_TEST_SUITE_P(
    , SceneFileErrorsTest,
    ::testing::Values(
        BadFile{"NotJson", R"({ "format": 1, "objects": [ } )",
                kFile + "expected valid JSON: parse error at line 1, column 29: syntax error "
                        "while parsing value - unexpected '}'; expected '[', '{', or a literal"},
        BadFile{"WrongFormat", R"({ "format": 2, "objects": [] })",
                kFile + "field \"format\": expected format 1, found 2"},
        BadFile{"UnknownTopLevelKey", Scene("", kResources + R"("layers": [], )"),
                kFile + "field \"layers\": expected one of the keys format, objects, resources, "
                        "ignoreLayerCollisions, queriesHitTriggers, found an unknown key"},
        BadFile{"QueriesHitTriggersNotABool",
                Scene("", kResources + R"("queriesHitTriggers": 1, )"),
                kFile + "field \"queriesHitTriggers\": expected true or false, found 1"},
        BadFile{"ObjectIsNotAnObject", Scene("[1, 2]"),
                kFile + "object \"#1\": expected an object, found a list of 2"},
        BadFile{"UnknownObjectKey", Scene(R"({ "id": "x", "positon": [0, 0, 0] })"),
                kFile + "object \"x\", field \"positon\": expected one of the object keys id, "
                        "name, tag, layer, active, position, rotation, scale, parent, "
                        "components, prefab, overrides, found an unknown key"},
        BadFile{"LayerOutOfRange", Scene(R"({ "id": "x", "layer": 32 })"),
                kFile + "object \"x\", field \"layer\": expected a layer from 0 to 31, found 32"},
        BadFile{"UnknownComponentType",
                Scene(R"({ "id": "x", "components": [ { "type": "Gaurd" } ] })"),
                kFile + "object \"x\", component \"Gaurd\": expected a registered component "
                        "type, found an unknown one"},
        BadFile{"UnknownField", Scene(Guard(R"("sped": 1)")),
                kFile + "object \"g\", component \"Guard\", field \"sped\": expected a field of "
                        "Guard (speed, count, small, closepath, label, kind, size, offset, "
                        "facing, tint, target, vision, anchor, partner, any, numbers, partners, "
                        "tuning, tunings), found an unknown field"},
        BadFile{"WrongType", Scene(Guard(R"("speed": "fast")")),
                kFile + "object \"g\", component \"Guard\", field \"speed\": expected a number, "
                        "found \"fast\""},
        BadFile{"IntegerTooLargeForItsType", Scene(Guard(R"("small": 256)")),
                kFile + "object \"g\", component \"Guard\", field \"small\": expected a whole "
                        "number from 0 to 255, found 256"},
        BadFile{"FractionForAnInteger", Scene(Guard(R"("count": 1.5)")),
                kFile + "object \"g\", component \"Guard\", field \"count\": expected a whole "
                        "number, found 1.5"},
        BadFile{"NumberTooLargeForAFloat", Scene(Guard(R"("speed": 1e39)")),
                kFile + "object \"g\", component \"Guard\", field \"speed\": expected a number "
                        "a float can hold, found 1e+39"},
        BadFile{"UnknownEnumName", Scene(Guard(R"("kind": "Ninja")")),
                kFile + "object \"g\", component \"Guard\", field \"kind\": expected one of "
                        "Assassin, Thief, Worker (by name or value), found \"Ninja\""},
        BadFile{"UndeclaredEnumValue", Scene(Guard(R"("kind": 7)")),
                kFile + "object \"g\", component \"Guard\", field \"kind\": expected one of "
                        "Assassin, Thief, Worker (by name or value), found 7"},
        BadFile{"BadListElement", Scene(Guard(R"("numbers": [1, 2, "three"])")),
                kFile + "object \"g\", component \"Guard\", field \"numbers[2]\": expected a "
                        "whole number, found \"three\""},
        BadFile{"UnknownRecordField", Scene(Guard(R"("tunings": [ {}, { "live": 1 } ])")),
                kFile + "object \"g\", component \"Guard\", field \"tunings[1].live\": expected "
                        "a field of Tuning (speed, lives, kind), found an unknown field"},
        BadFile{"VectorOfTheWrongLength", Scene(Guard(R"("offset": [1, 2])")),
                kFile + "object \"g\", component \"Guard\", field \"offset\": expected [x, y, z], "
                        "found a list of 2"},
        BadFile{"VectorWithANonNumber", Scene(Guard(R"("offset": [1, "x", 3])")),
                kFile + "object \"g\", component \"Guard\", field \"offset[1]\": expected a "
                        "number of [x, y, z], found \"x\""},
        BadFile{"DanglingReference", Scene(Guard(R"("target": { "ref": "nobody" })")),
                kFile + "object \"g\", component \"Guard\", field \"target\": expected the id of "
                        "an object in this file, found \"nobody\", which no object has"},
        BadFile{"ReferenceToAMissingComponent", Scene(Guard(R"("vision": { "ref": "first" })")),
                kFile + "object \"g\", component \"Guard\", field \"vision\": expected a "
                        "reference to Vision, found \"first\", which has no such component"},
        BadFile{"ReferenceNamingTheWrongComponent",
                Scene(Guard(R"("partner": { "ref": "eye", "component": "Vision" })") +
                      R"(, { "id": "eye", "components": [ { "type": "Vision" } ] })"),
                kFile + "object \"g\", component \"Guard\", field \"partner\": expected a "
                        "reference to Guard, found \"eye\" component Vision, which is not one"},
        BadFile{"MalformedReference", Scene(Guard(R"("target": "first")")),
                kFile + "object \"g\", component \"Guard\", field \"target\": expected a "
                        "reference { \"ref\": \"id\" } or { \"asset\": \"path\" }, optionally "
                        "with \"component\", or null, found \"first\""},
        BadFile{"DuplicateId", Scene(R"({ "id": "first" })"),
                kFile + "object \"first\", field \"id\": expected an id no other object has, "
                        "found \"first\" a second time"},
        BadFile{"MissingParent", Scene(R"({ "id": "x", "parent": "nobody" })"),
                kFile + "object \"x\", field \"parent\": expected the id of an object in this "
                        "file, found \"nobody\", which no object has"},
        BadFile{"ParentCycle",
                Scene(R"({ "id": "x", "parent": "y" }, { "id": "y", "parent": "x" })"),
                kFile + "object \"x\", field \"parent\": expected a parent that is not the "
                        "object itself or below it, found \"y\""},
        BadFile{"MissingPrefab", Scene(R"({ "id": "x", "prefab": "prefabs/nothing" })"),
                kFile + "object \"x\", field \"prefab\": expected the file "
                        "prefabs/nothing.json, but there is no such file"},
        BadFile{"MissingAsset", Scene(Guard(R"("partner": { "asset": "prefabs/nothing" })")),
                kFile + "object \"g\", component \"Guard\", field \"partner\": expected the file "
                        "prefabs/nothing.json, but there is no such file"},
        BadFile{"PathOutsideTheAssets", Scene(R"({ "id": "x", "prefab": "../../etc/passwd" })"),
                kFile + "object \"x\", field \"prefab\": expected a path inside assets/ without "
                        "empty, '.' or '..' parts, found \"../../etc/passwd\""},
        BadFile{"AbsoluteResourcePath", Scene("", R"("resources": { "R": "/tmp/x" }, )"),
                kFile + "field \"resources.R\": expected a path inside assets/, found the "
                        "absolute path \"/tmp/x\""},
        BadFile{"PrefabCycle", Scene(R"({ "id": "x", "prefab": "prefabs/a" })"),
                "prefabs/b.json: object \"inner\", field \"prefab\": expected a prefab that "
                "does not contain itself, found the cycle scenes/s.json -> prefabs/a.json -> "
                "prefabs/b.json -> prefabs/a.json"},
        // A second manager destroyed its own object on waking, and what
        // pointed into that object then crashed the game.
        BadFile{"TwoCopiesOfAManager",
                Scene(R"({ "id": "books", "components": [ { "type": "Ledger" } ] },
                         { "id": "g", "prefab": "prefabs/guard", "components": [
                           { "type": "Ledger" } ] })"),
                kFile + "object \"g\", component \"Ledger\": expected one Ledger in a scene, found "
                        "a second: the first is on object \"books\""},
        BadFile{"PrefabWithTwoRoots", Scene(R"({ "id": "x", "prefab": "prefabs/two_roots" })"),
                "prefabs/two_roots.json: object \"two\", field \"parent\": expected a parent: "
                "the first object of a prefab is its only root"},
        BadFile{"FaultInsideAPrefab", Scene(R"({ "id": "x", "prefab": "prefabs/broken" })"),
                "prefabs/broken.json: object \"root\", component \"Guard\", field \"speed\": "
                "expected a number, found \"fast\""},
        BadFile{"PrefabThatIsNotJson", Scene(R"({ "id": "x", "prefab": "prefabs/not_json" })"),
                "prefabs/not_json.json: expected valid JSON: parse error at line 1, column 29: "
                "syntax error while parsing value - unexpected end of input; expected '[', "
                "'{', or a literal"},
        BadFile{"OverrideOfAComponentThePrefabLacks",
                Scene(R"({ "id": "x", "prefab": "prefabs/guard",
                           "overrides": { "eye/Guard": { "speed": 1 } } })"),
                kFile + "object \"x\", component \"eye/Guard\": expected a component that the "
                        "prefab gives this object, found none of type \"Guard\""},
        BadFile{"OverrideOfAnObjectNotInThePrefab", Scene(R"({ "id": "x", "prefab": "prefabs/guard",
                           "overrides": { "ear/Vision": {} } })"),
                kFile + "object \"x\", component \"ear/Vision\": expected \"Component\" or "
                        "\"child/Component\" naming an object of the prefab, found no object "
                        "\"ear\" in it"},
        BadFile{"BadOverrideValue", Scene(R"({ "id": "x", "prefab": "prefabs/guard",
                           "overrides": { "Guard": { "kind": true } } })"),
                kFile + "object \"x\", component \"Guard\", field \"kind\": expected one of "
                        "Assassin, Thief, Worker (by name or value), found true"},
        BadFile{"BadLayerPair",
                Scene("", kResources + R"("ignoreLayerCollisions": [ [1, 2], [3, 40] ], )"),
                kFile + "field \"ignoreLayerCollisions[1][1]\": expected a layer from 0 to 31, "
                        "found 40"},
        BadFile{"LayerPairOfThree",
                Scene("", kResources + R"("ignoreLayerCollisions": [ [1, 2, 3] ], )"),
                kFile + "field \"ignoreLayerCollisions[0]\": expected a list of layer pairs "
                        "[a, b] from 0 to 31, found a list of 3"}),
    [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
