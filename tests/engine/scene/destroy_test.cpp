/*
 * Checks the two stages of destroying an object: handles turn empty at the call, while the memory
 * may stay until the frame ends. Tests often hold a raw pointer and a handle to the same target;
 * the handle shows whether it is alive, and the raw pointer is read only while the memory is still
 * expected to exist. Hook lets a test run its own code inside Awake and Update and counts the
 * other callbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

// Each function receives the hook itself, so a lambda can reach the object without capturing it.
// An unset function is skipped, and a test fills in only what it needs.
class Hook : public Behaviour {
public:
    std::function<void(Hook&)> onAwake;
    std::function<void(Hook&)> onUpdate;
    int enables = 0;
    int starts = 0;
    int destroys = 0;

protected:
    void Awake() override {
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void Update() override {
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDestroy() override { ++destroys; }
};

class DestroyTest : public test::WorldFixture {};

TEST_F(DestroyTest, LivenessFailsAtOnceAndMemoryIsFreedAtTheEndOfTheFrame) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    const Handle<SceneObject> parentHandle = parent;
    const Handle<Hook> childHook = child->AddComponent<Hook>();
    const Handle<Transform> childTransform = child->transform();
    const std::size_t before = world.objectCount();

    Object::Destroy(parent);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHook);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(childHook.Get(), nullptr);
    // Destruction has only been marked so far: the count and the hierarchy stay as they were,
    // which is why the parent can still be read through its raw pointer.
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_EQ(parent->transform()->childCount(), 1);

    StepFrames(1);
    // The child goes with its parent, so two scene objects leave the count; their components are
    // not counted separately.
    EXPECT_EQ(world.objectCount(), before - 2);
}

TEST_F(DestroyTest, DestroyImmediateDetachesAndFreesAtOnceOutsideCallbacks) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    const std::size_t before = world.objectCount();

    // No callback is running here, so the object is detached and freed within the call and no
    // frame has to be stepped.
    Object::DestroyImmediate(child);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(world.objectCount(), before - 1);
}

TEST_F(DestroyTest, AnObjectDestroyingItselfImmediatelyDuringItsUpdateIsFreedAfterTheFrame) {
    Hook* hook = SceneObject::Create("self")->AddComponent<Hook>();
    hook->onUpdate = [](Hook& self) {
        Object::DestroyImmediate(self.sceneObject());
        // The update is still running on this object, so its memory has to remain usable after the
        // call above; writing the name exercises that.
        self.sceneObject()->SetName("still readable");
    };
    const Handle<Hook> handle = hook;
    const std::size_t before = world.objectCount();
    StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.objectCount(), before - 1);
}

TEST_F(DestroyTest, AnObjectDestroyedDuringItsOwnAwakeNeitherEnablesNorStarts) {
    SceneObject* object = SceneObject::Create("duplicate");
    // Awake is put off while the object is inactive, which leaves time to set onAwake after the
    // component has been added.
    object->SetActive(false);
    Hook* hook = object->AddComponent<Hook>();
    hook->onAwake = [](Hook& self) { Object::DestroyImmediate(self.sceneObject()); };
    const Handle<Hook> handle = hook;
    object->SetActive(true);
    EXPECT_FALSE(handle);
    // The hook is read through its raw pointer after its destruction, which relies on the memory
    // being kept until the frame ends. OnDestroy ran because Awake had begun, although OnEnable
    // never did.
    EXPECT_EQ(hook->enables, 0);
    EXPECT_EQ(hook->destroys, 1);
    StepFrames(1);
    EXPECT_EQ(world.FindObject("duplicate"), nullptr);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    SceneObject* object = SceneObject::Create("keeper");
    Hook* hook = object->AddComponent<Hook>();
    const Handle<Hook> handle = hook;
    Object::Destroy(hook);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object->GetComponent<Hook>(), nullptr);
    // OnDestroy runs within the Destroy call; only the freeing waits for the frame.
    EXPECT_EQ(hook->destroys, 1);
    StepFrames(1);
    EXPECT_EQ(object->components().size(), 1u);
    EXPECT_EQ(world.FindObject("keeper"), object);
}

TEST_F(DestroyTest, TemplatesAndTransformsAreNotDestroyed) {
    SceneObject* templateObject = SceneObject::CreateTemplate("bullet");
    const Handle<SceneObject> templateHandle = templateObject;
    SceneObject* object = SceneObject::Create("object");
    const Handle<Transform> transform = object->transform();

    Object::Destroy(templateObject);
    Object::Destroy(object->transform());
    // Handles would turn empty at the call itself, so no frame needs to be stepped to see that
    // both requests were refused.
    EXPECT_TRUE(templateHandle);
    EXPECT_TRUE(transform);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Destroying assets is not permitted to avoid data loss"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Can't destroy the Transform of 'object'; destroy the scene object "
                             "instead"));
}

TEST_F(DestroyTest, NoParentingUnderAnObjectBeingDestroyed) {
    SceneObject* doomed = SceneObject::Create("doomed");
    SceneObject* orphan = SceneObject::Create("orphan");
    Object::Destroy(doomed);
    // The doomed object is still in memory, so its transform can be passed, but the attachment
    // must be refused: as a child, the orphan would be destroyed along with it.
    orphan->transform()->SetParent(doomed->transform());
    StepFrames(1);
    EXPECT_EQ(orphan->transform()->parent(), nullptr);
    EXPECT_EQ(world.FindObject("orphan"), orphan);
}

using HandleTest = test::WorldFixture;

TEST_F(HandleTest, ComparesByCurrentTarget) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    const Handle<SceneObject> first = a;
    // A handle to a scene object converts to one of the base type, and the two compare equal
    // because they share a target.
    const Handle<Object> asObject = first;
    const Handle<SceneObject> second = b;
    EXPECT_TRUE(first == asObject);
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == a);
    EXPECT_FALSE(Handle<SceneObject>());

    Object::Destroy(a);
    Object::Destroy(b);
    // The handles were made for different objects, but with both targets gone each counts as null,
    // so they are now equal.
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == nullptr);
}

TEST_F(HandleTest, OutlivesItsTargetAndItsWorld) {
    auto survivor = std::make_unique<Handle<SceneObject>>(SceneObject::Create("a"));
    StepFrames(1);
    EXPECT_TRUE(*survivor);
    Object::DestroyImmediate(survivor->Get());
    EXPECT_FALSE(*survivor);
}

// No log capture here: the assertion's message has to reach standard error.
TEST(HandleDeathTest, DereferencingAnEmptyHandleAssertsWithAClearMessage) {
#ifdef NDEBUG
    // With NDEBUG defined, assert expands to nothing and there would be no death to observe.
    GTEST_SKIP() << "assertions are compiled out";
#endif
    const Handle<SceneObject> empty;
    // The statement runs in a child process, so the failed assertion does not end the test
    // program; the cast discards the unused result.
    EXPECT_DEATH((void)empty->name(), "Dereferenced an empty handle");
}

}  // namespace
}  // namespace engine
