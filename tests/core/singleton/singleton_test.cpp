/*
 * Checks which object a manager class ends up with as its Instance(): a copy that wakes in a
 * scene, the survivor of a reload or of duplicates, or one instantiated from a template resource.
 * The manager classes differ mainly in their SingletonAttribute and count Init calls in static
 * counters. Scenes are built by callbacks that hand out handles, which turn false once their
 * object is destroyed, so a test can tell the surviving copy from the one that left. Each test
 * also compares the whole log, so a stray message fails it.
 */
#include "core/singleton/singleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/serialized_singleton.h"
#include "core/singleton/singleton_attribute.h"
#include "engine/scene/handle.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

using Norvale::Core::Runtime::Singleton::SerializedSingleton;
using Norvale::Core::Runtime::Singleton::Singleton;
using Norvale::Core::Runtime::Singleton::SingletonAttribute;

// Managers live outside any namespace, as the game's own do, so their names
// in log lines are bare class names.

// Counts Init calls per manager class.
template <class T>
class Counted : public Singleton<T> {
public:
    // Each T gets its own Counted<T> and so its own counter, which outlives the manager objects.
    static inline int inits = 0;
    void Init() override { ++inits; }
};

// Declares no SingletonAttribute: a copy that wakes by itself registers without one and stays in
// its scene.
class LoneManager : public Counted<LoneManager> {};

class KeptManager : public Counted<KeptManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"", true};
};

// Has the same shape as LoneManager, but as a class of its own it has its own instance and
// counter, untouched by the tests that use LoneManager.
class BareManager : public Counted<BareManager> {};

// Unlike BareManager it does declare an attribute, so the lookup gets past that check and fails
// with a different message.
class UnnamedManager : public Counted<UnnamedManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{""};
};

// Its resource exists, but the last test registers it as an int rather than a scene object.
class MistypedManager : public Counted<MistypedManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"NotAnObject", true};
};

// No resource is added under this name, so the search itself fails; the message has the same form
// as for MistypedManager.
class MissingManager : public Counted<MissingManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"Nowhere"};
};

// Derives from SerializedSingleton instead of Singleton, so it cannot use Counted and repeats the
// counter.
class SerializedManager : public SerializedSingleton<SerializedManager> {
public:
    static inline int inits = 0;
    void Init() override { ++inits; }
};

namespace studio {

// Sits in a namespace so that the name given to an instantiated object shows whether the qualifier
// is kept.
class TemplatedManager : public Counted<TemplatedManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"ManagerTemplate", true};
};

}  // namespace studio

namespace {

using engine::Handle;
using engine::LogEntry;
using engine::LogLevel;
using engine::SceneMembership;
using engine::SceneObject;

template <class T>
int LiveCopies() {
    // Asks the engine rather than Instance(), so a surplus copy that was never registered is
    // counted too.
    return static_cast<int>(engine::Object::FindObjectsOfType<T>().size());
}

class SingletonTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        // Statics carry over between tests in one process. The four managers left out here are
        // used by the last test alone, which expects zero from them.
        LoneManager::inits = 0;
        KeptManager::inits = 0;
        SerializedManager::inits = 0;
        studio::TemplatedManager::inits = 0;
    }

    // A scene whose one object carries a copy of T; `latest` follows the
    // copy of the most recent load.
    template <class T>
    void AddManagerScene(const std::string& scene, Handle<T>& latest) {
        // The callback holds `latest` by reference and runs on each load, so the handle must live
        // as long as the scene may be loaded.
        world.AddScene(scene,
                       [&latest] { latest = SceneObject::Create("Managers")->AddComponent<T>(); });
    }
};

TEST_F(SingletonTest, SingleCopyRegistersWhenItWakesAndInitsOnce) {
    SceneObject* object = SceneObject::Create("Managers");
    // On an inactive object AddComponent does not wake the copies, so both lookups below return
    // null, and the empty log at the end shows that they report nothing.
    object->SetActive(false);
    LoneManager* copy = object->AddComponent<LoneManager>();
    SerializedManager* serialized = object->AddComponent<SerializedManager>();
    EXPECT_EQ(LoneManager::Instance(), nullptr);
    EXPECT_EQ(SerializedManager::Instance(), nullptr);

    object->SetActive(true);
    StepFrames(3);

    EXPECT_EQ(LoneManager::Instance(), copy);
    EXPECT_EQ(SerializedManager::Instance(), serialized);
    EXPECT_EQ(LoneManager::inits, 1);
    EXPECT_EQ(SerializedManager::inits, 1);
    EXPECT_EQ(object->name(), "Managers");
    EXPECT_EQ(object->membership(), SceneMembership::ActiveScene);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SingletonTest, KeptManagerOutlivesReloadsAndTheNewCopyLeaves) {
    Handle<KeptManager> latest;
    AddManagerScene("level", latest);
    world.LoadScene("level");
    // Copied now, because the second load overwrites `latest` with the new copy.
    const Handle<KeptManager> survivor = latest;
    ASSERT_EQ(KeptManager::Instance(), survivor.Get());
    EXPECT_EQ(survivor->sceneObject()->membership(), SceneMembership::Persistent);

    world.LoadScene("level");
    StepFrames(1);

    EXPECT_FALSE(latest);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(KeptManager::Instance(), survivor.Get());
    EXPECT_EQ(LiveCopies<KeptManager>(), 1);
    EXPECT_EQ(KeptManager::inits, 1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SingletonTest, ManagerOfAReloadedSceneIsReplacedByTheNewCopy) {
    Handle<LoneManager> latest;
    AddManagerScene("level", latest);
    world.LoadScene("level");
    const Handle<LoneManager> first = latest;

    // No frame is stepped after this load: the old copy is already gone and the new one registered
    // when LoadScene returns.
    world.LoadScene("level");

    EXPECT_FALSE(first);
    EXPECT_EQ(LoneManager::Instance(), latest.Get());
    // Needed beside the check above, which two null pointers would also pass.
    EXPECT_NE(LoneManager::Instance(), nullptr);
    EXPECT_EQ(LoneManager::inits, 2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SingletonTest, DuplicatesInAFreshSceneLeaveExactlyTheFirstToWake) {
    struct Case {
        const char* layout;
        std::function<void(std::vector<Handle<LoneManager>>&)> build;
    };
    const std::vector<Case> cases = {
        {"two objects",
         [](auto& copies) {
             copies.push_back(SceneObject::Create("A")->AddComponent<LoneManager>());
             copies.push_back(SceneObject::Create("B")->AddComponent<LoneManager>());
         }},
        {"one object",
         [](auto& copies) {
             // Both copies share one object, so only the second component may go; destroying the
             // object would take the first copy with it.
             SceneObject* object = SceneObject::Create("A");
             copies.push_back(object->AddComponent<LoneManager>());
             copies.push_back(object->AddComponent<LoneManager>());
         }},
        {"second copy on the first's parent",
         [](auto& copies) {
             // The child's copy is added first and must win although it sits lower in the
             // hierarchy. Destroying the parent object instead of its component would take the
             // child along.
             SceneObject* parent = SceneObject::Create("Parent");
             SceneObject* child = SceneObject::Create("Child");
             child->transform()->SetParent(parent->transform());
             copies.push_back(child->AddComponent<LoneManager>());
             copies.push_back(parent->AddComponent<LoneManager>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // A capture per case keeps the warning of one layout out of the comparison for the next.
        // Loading the new scene also removes the survivor of the previous case, so one live copy
        // is expected each time.
        engine::LogCapture capture;
        LoneManager::inits = 0;
        std::vector<Handle<LoneManager>> copies;
        world.AddScene(c.layout, [&] { c.build(copies); });

        world.LoadScene(c.layout);
        StepFrames(1);

        ASSERT_EQ(copies.size(), 2u);
        EXPECT_TRUE(copies[0]);
        EXPECT_FALSE(copies[1]);
        EXPECT_EQ(LoneManager::Instance(), copies[0].Get());
        EXPECT_EQ(LiveCopies<LoneManager>(), 1);
        EXPECT_EQ(LoneManager::inits, 1);
        EXPECT_EQ(capture.Entries(),
                  (std::vector<LogEntry>{
                      {LogLevel::Warning,
                       "There is more than one instance of Singleton of type \"LoneManager\". "
                       "Keeping the first. Destroying the others."}}));
    }
}

TEST_F(SingletonTest, WithoutAnEnabledCopyTheTemplateIsInstantiated) {
    SceneObject* original = SceneObject::CreateTemplate("Template");
    original->AddComponent<studio::TemplatedManager>();
    engine::Resources::Add("ManagerTemplate", *original);
    SceneObject* object = SceneObject::Create("Managers");
    object->SetActive(false);
    studio::TemplatedManager* disabled = object->AddComponent<studio::TemplatedManager>();
    // Disabled before the object is activated, so the copy never counts as a candidate and
    // Instance() has to turn to the template.
    disabled->SetEnabled(false);

    object->SetActive(true);
    StepFrames(1);

    studio::TemplatedManager* made = studio::TemplatedManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, disabled);
    EXPECT_EQ(made->sceneObject()->name(), "studio::TemplatedManager");
    // The attribute's flag is true here as it is for KeptManager, yet an object made from the
    // template stays in the active scene.
    EXPECT_EQ(made->sceneObject()->membership(), SceneMembership::ActiveScene);
    EXPECT_EQ(studio::TemplatedManager::inits, 1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SingletonTest, WithoutACopyOrAUsableTemplateTheLookupReportsAndStaysEmpty) {
    engine::Resources::Add("NotAnObject", std::make_shared<int>(7));
    struct Case {
        std::function<engine::Component*(SceneObject&)> add;
        std::function<engine::Component*()> instance;
        std::string error;
    };
    // The messages are compared character by character, spacing included, so a change of wording
    // in the lookup needs the same change here.
    const std::vector<Case> cases = {
        {[](SceneObject& o) { return o.AddComponent<BareManager>(); },
         [] { return BareManager::Instance(); },
         "BareManagerclass does not have SingletonAttribute ! Please add SingletonAttribute for "
         "BareManager"},
        {[](SceneObject& o) { return o.AddComponent<UnnamedManager>(); },
         [] { return UnnamedManager::Instance(); }, "Cannot find prefab of UnnamedManager"},
        {[](SceneObject& o) { return o.AddComponent<MistypedManager>(); },
         [] { return MistypedManager::Instance(); },
         "Cannot find prefab of MistypedManager! Put prefab ofMistypedManager into Resources "
         "folder"},
        {[](SceneObject& o) { return o.AddComponent<MissingManager>(); },
         [] { return MissingManager::Instance(); },
         "Cannot find prefab of MissingManager! Put prefab ofMissingManager into Resources "
         "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        engine::LogCapture capture;
        SceneObject* object = SceneObject::Create("Managers");
        object->SetActive(false);
        // The table returns plain Component pointers to fit all four classes; the cast holds
        // because each of them is a Behaviour, the type that has SetEnabled.
        static_cast<engine::Behaviour*>(c.add(*object))->SetEnabled(false);

        object->SetActive(true);

        EXPECT_EQ(c.instance(), nullptr);
        EXPECT_EQ(capture.Entries(), (std::vector<LogEntry>{{LogLevel::Error, c.error}}));
    }
    EXPECT_EQ(
        BareManager::inits + UnnamedManager::inits + MistypedManager::inits + MissingManager::inits,
        0);
}

}  // namespace
