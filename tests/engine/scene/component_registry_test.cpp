/*
 * Registers a small family of types and checks that components can be made by name, receive their
 * declared defaults and have their fields written without naming the member. The types must be
 * registered before a test looks one up, which the fixture's constructor does for each test.
 * Access to a field takes two steps: the component type gives the field and its address within one
 * object, and the field's type then writes through that address.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/enum_registration.h"
#include "engine/scene/record_registration.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

enum class Kind : std::uint8_t { Assassin = 0, Thief = 1, Worker = 2 };

struct Profile {
    int Level = 0;
};

class Trap : public Behaviour {
public:
    bool isOpen = false;
    int opened = 0;
    void Open() { ++opened; }
};

class Laser : public Trap {
public:
    // Has no initialiser, so the 2.5 that the tests read can only come from the default declared
    // at registration. The label below is the reverse case: it has an initialiser and no declared
    // default, and must keep "constructed".
    float speed;
    Kind kind = Kind::Assassin;
    std::vector<Handle<Trap>> wired;
    Profile profile;
    std::string label = "constructed";
};

// The only constructor takes an argument, which leaves a factory that knows just the name no way
// to make one.
class NeedsArguments : public Behaviour {
public:
    explicit NeedsArguments(int) {}
};

// The last argument is the declared default, so a registered Level starts at 3 and not at the
// initialiser's 0.
const auto kProfileFields = [](auto& record) { record.Field("Level", &Profile::Level, 3); };

const auto kTrapFields = [](auto& type) {
    type.Field("isOpen", &Trap::isOpen, true).Operation("Open", &Trap::Open);
};

// The base comes first, which puts isOpen ahead of Laser's own fields and brings its default of
// true along. Fields given without a default keep what the constructor set. The template keyword
// is required because the type of the parameter is not known until the lambda is instantiated.
const auto kLaserFields = [](auto& type) {
    type.template Base<Trap>()
        .Field("speed", &Laser::speed, 2.5f)
        .Field("kind", &Laser::kind)
        .Field("wired", &Laser::wired)
        .Field("profile", &Laser::profile)
        .Field("label", &Laser::label);
};

// Runs again for each test in the process, so registering the same type under the same name
// repeatedly has to be accepted. The registered names differ from the class names on purpose of
// lookup: "RegistryTrap" is found and "Trap" is not.
void RegisterTestTypes() {
    RegisterEnum<Kind>(
        "RegistryKind",
        {{"Assassin", Kind::Assassin}, {"Thief", Kind::Thief}, {"Worker", Kind::Worker}});
    RegisterRecord<Profile>("RegistryProfile", kProfileFields);
    RegisterComponent<Trap>("RegistryTrap", kTrapFields);
    RegisterComponent<Laser>("RegistryLaser", kLaserFields);
    RegisterComponent<NeedsArguments>("RegistryNeedsArguments");
}

class ComponentRegistryTest : public test::WorldFixture {
protected:
    ComponentRegistryTest() { RegisterTestTypes(); }
};

TEST_F(ComponentRegistryTest, TheFactoryMakesARegisteredTypeWithItsDeclaredDefaults) {
    SceneObject* object = SceneObject::Create("laser");
    Component* made = object->AddComponent("RegistryLaser");
    auto* laser = dynamic_cast<Laser*>(made);
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(&laser->componentType(), &ComponentType::Of<Laser>());
    EXPECT_EQ(laser->componentType().name(), "RegistryLaser");
    EXPECT_FLOAT_EQ(laser->speed, 2.5f);
    EXPECT_TRUE(laser->isOpen);
    EXPECT_EQ(laser->label, "constructed");
    EXPECT_EQ(object->GetComponent<Laser>(), laser);
}

TEST_F(ComponentRegistryTest, AddingByTypeAppliesTheSameDefaults) {
    Laser* laser = SceneObject::Create("laser")->AddComponent<Laser>();
    EXPECT_FLOAT_EQ(laser->speed, 2.5f);
    EXPECT_TRUE(laser->isOpen);
}

TEST_F(ComponentRegistryTest, UnknownOrArgumentHungryTypesAreErrors) {
    SceneObject* object = SceneObject::Create("object");
    EXPECT_EQ(object->AddComponent("RegistryLazer"), nullptr);
    EXPECT_EQ(object->AddComponent("RegistryNeedsArguments"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown component type 'RegistryLazer'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Component type 'RegistryNeedsArguments' cannot be "
                             "made without arguments"));
    // Both failures return null and add nothing, so the object still has just the component it was
    // created with.
    EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(ComponentRegistryTest, FieldsOfBaseTypesComeFirstAndCanBeFoundByName) {
    Laser* laser = SceneObject::Create("laser")->AddComponent<Laser>();
    std::vector<std::string> names;
    laser->componentType().ForEachField(
        *laser, [&names](const Field& field, void*) { names.push_back(field.name); });
    EXPECT_THAT(names, ElementsAre("isOpen", "speed", "kind", "wired", "profile", "label"));

    const ComponentType::FieldSlot isOpen = laser->componentType().FindField(*laser, "isOpen");
    ASSERT_NE(isOpen.field, nullptr);
    // The field is declared in Trap but looked up through Laser, so equal addresses show that the
    // step to the base part is right.
    EXPECT_EQ(isOpen.address, &laser->isOpen);
    EXPECT_EQ(isOpen.field->type->kind, FieldKind::Bool);
    // Names are matched by case, and a miss gives a null field.
    EXPECT_EQ(laser->componentType().FindField(*laser, "isopen").field, nullptr);
}

TEST_F(ComponentRegistryTest, FieldTypesDescribeHowToWriteEachField) {
    Laser* laser = SceneObject::Create("laser")->AddComponent<Laser>();
    Trap* trap = SceneObject::Create("trap")->AddComponent<Trap>();
    const ComponentType& type = laser->componentType();

    const auto kind = type.FindField(*laser, "kind");
    EXPECT_EQ(kind.field->type->kind, FieldKind::Enum);
    EXPECT_EQ(kind.field->type->name, "RegistryKind");
    // The enumerator is looked up by its name and written as an integer: "Worker" stands for 2,
    // which ends up in the one-byte field.
    kind.field->type->setInteger(kind.address, kind.field->type->FindEnumerator("Worker")->value);
    EXPECT_EQ(laser->kind, Kind::Worker);

    const auto speed = type.FindField(*laser, "speed");
    speed.field->type->setNumber(speed.address, 4.0);
    EXPECT_FLOAT_EQ(laser->speed, 4.0f);

    const auto wired = type.FindField(*laser, "wired");
    const FieldType& list = *wired.field->type;
    EXPECT_EQ(list.name, "list of reference to " + TypeName(typeid(Trap)));
    // The list has to grow before an element's address can be taken. Of the two new handles only
    // index 1 is set, so index 0 must stay empty.
    list.resize(wired.address, 2);
    const FieldType& reference = *list.element;
    // The list holds handles to Trap: a Laser fits because it derives from Trap, while a scene
    // object does not.
    EXPECT_TRUE(reference.accepts(*laser));
    EXPECT_FALSE(reference.accepts(*laser->sceneObject()));
    reference.setTarget(list.at(wired.address, 1), trap);
    EXPECT_FALSE(laser->wired[0]);
    EXPECT_EQ(laser->wired[1].Get(), trap);

    const auto profile = type.FindField(*laser, "profile");
    const FieldType& record = *profile.field->type;
    EXPECT_EQ(record.kind, FieldKind::Record);
    // The 3 comes from the record's own registration, although Laser declares no default for its
    // profile field.
    EXPECT_EQ(laser->profile.Level, 3);
    const Field* level = record.FindField("Level");
    // The addresses are chained: the record's place within the laser first, then Level's place
    // within that record.
    level->type->setInteger(level->address(profile.address), 9);
    EXPECT_EQ(laser->profile.Level, 9);
}

// RegisterTestTypes leaves both classes out: one stays unregistered, and the other is given a name
// that is already taken.
class Unlisted : public Behaviour {};
class Clash : public Behaviour {};

TEST_F(ComponentRegistryTest, TheRegistryFindsTypesByTheirOneName) {
    EXPECT_EQ(ComponentRegistry::Instance().Find("RegistryTrap"), &ComponentType::Of<Trap>());
    EXPECT_EQ(ComponentRegistry::Instance().Find("Trap"), nullptr);
    EXPECT_FALSE(ComponentType::Of<Unlisted>().registered());
    // An unregistered type still has a name; only its ending is compared, since the namespace may
    // come before it.
    EXPECT_THAT(ComponentType::Of<Unlisted>().name(), ::testing::EndsWith("Unlisted"));

    ComponentType& clash = ComponentType::Of<Clash>();
    clash.Register("RegistryTrap");
    // A taken name is refused and the first owner stays in place, so the lookup below still gives
    // Trap.
    EXPECT_FALSE(ComponentRegistry::Instance().Add(clash));
    EXPECT_EQ(ComponentRegistry::Instance().Find("RegistryTrap"), &ComponentType::Of<Trap>());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Component type name 'RegistryTrap' is registered by two types"));
}

}  // namespace

}  // namespace engine
