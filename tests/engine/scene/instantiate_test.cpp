/*
 * Checks what Object::Instantiate makes of a tree of scene objects: its hierarchy, component
 * values, poses and the references between its parts. The fixture first registers the test types,
 * whose field lists name the members the tests expect to find copied, then builds a three-level
 * template whose Linker refers to objects inside the tree and to one outside it. Each test but the
 * last copies the root or a component and compares the result with the fixture's pointers, which
 * still name the original.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/handle.h"
#include "engine/scene/record_registration.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

// A record nested in a component puts one handle a level below the component's own fields, so
// redirecting references has to go into records as well.
struct Target {
    Handle<SceneObject> object;
    int weight = 0;
};

class Marker : public Behaviour {
public:
    int value = 0;
};

// Holds every shape of reference a designer can set.
class Linker : public Behaviour {
public:
    Handle<SceneObject> child;
    Handle<Transform> childTransform;
    Handle<Linker> self;
    Handle<SceneObject> outside;
    // The element type is the common base, so one list can mix a Marker, a Transform and an empty
    // entry.
    std::vector<Handle<Component>> list;
    Target target;
    int value = 0;

    // Filled when it wakes, to show what it can see then.
    Handle<SceneObject> childAtAwake;
    Handle<Marker> markerAtAwake;
    // Counts calls instead of keeping a flag, so that waking twice would show up as 2.
    int awakes = 0;

protected:
    // Stores what is visible at this moment and leaves the comparison to the test. Had the
    // component woken before its handles were redirected, or before the child had its Marker, one
    // of the two stored handles would not name a part of the copy.
    void Awake() override {
        ++awakes;
        childAtAwake = child;
        markerAtAwake = GetComponentInChildren<Marker>();
    }
};

const auto kTargetFields = [](auto& record) {
    record.Field("object", &Target::object).Field("weight", &Target::weight);
};

// The members that Awake fills are not listed, because they are results of a run and not values
// set on the original.
const auto kLinkerFields = [](auto& type) {
    type.Field("child", &Linker::child)
        .Field("childTransform", &Linker::childTransform)
        .Field("self", &Linker::self)
        .Field("outside", &Linker::outside)
        .Field("list", &Linker::list)
        .Field("target", &Linker::target)
        .Field("value", &Linker::value);
};

const auto kMarkerFields = [](auto& type) { type.Field("value", &Marker::value); };

// SetUp calls this for each test, so the same three names are registered again and again. Target
// comes ahead of Linker, which has a field of that type.
void RegisterTestTypes() {
    RegisterRecord<Target>("InstantiateTarget", kTargetFields);
    RegisterComponent<Linker>("InstantiateLinker", kLinkerFields);
    RegisterComponent<Marker>("InstantiateMarker", kMarkerFields);
}

class InstantiateTest : public test::WorldFixture {
protected:
    // root (Linker) -> child (Marker) -> grandchild (inactive, Marker)
    void SetUp() override {
        RegisterTestTypes();
        outside = SceneObject::Create("outside");
        // The tree consists of templates while "outside" is an ordinary object, so the tests can
        // also see that a copy of a template is not a template.
        root = SceneObject::CreateTemplate("root");
        root->SetTag("Enemy");
        root->SetLayer(12);
        root->transform()->SetLocalPosition({1, 2, 3});
        child = SceneObject::CreateTemplate("child");
        child->transform()->SetParent(root->transform(), false);
        // Set after parenting, so it stands whatever SetParent did to the pose: child ends up at
        // (1, 2, 3) + (0, 1, 0) = (1, 3, 3) in the world.
        child->transform()->SetLocalPosition({0, 1, 0});
        grandchild = SceneObject::CreateTemplate("grandchild");
        grandchild->transform()->SetParent(child->transform(), false);
        grandchild->SetActive(false);

        marker = child->AddComponent<Marker>();
        marker->value = 7;
        grandchild->AddComponent<Marker>();
        linker = root->AddComponent<Linker>();
        linker->child = child;
        linker->childTransform = child->transform();
        // A component that refers to itself must end up referring to its own copy.
        linker->self = linker;
        linker->outside = outside;
        // One entry each for a reference into the tree, a reference out of it and no reference at
        // all.
        linker->list = {marker, outside->transform(), nullptr};
        // The grandchild is two levels down and inactive, so this handle is redirected correctly
        // only if the whole tree takes part in the mapping.
        linker->target = {grandchild, 3};
        linker->value = 42;
    }

    SceneObject* outside = nullptr;
    SceneObject* root = nullptr;
    SceneObject* child = nullptr;
    SceneObject* grandchild = nullptr;
    Linker* linker = nullptr;
    Marker* marker = nullptr;
};

TEST_F(InstantiateTest, CopiesTheTreeWithItsComponentsValuesAndPoses) {
    SceneObject* copy = Object::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    // Only the top object of the copy gets the suffix; the child below keeps its plain name.
    EXPECT_EQ(copy->name(), "root(Clone)");
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 12);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    ASSERT_EQ(copy->transform()->childCount(), 1);
    SceneObject* childCopy = copy->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(childCopy->name(), "child");
    EXPECT_EQ(childCopy->transform()->position(), Vector3(1, 3, 3));
    EXPECT_EQ(childCopy->GetComponent<Marker>()->value, 7);
    SceneObject* grandchildCopy = childCopy->transform()->GetChild(0)->sceneObject();
    // GetChild returned this object although it is inactive, and its own flag came over with the
    // copy.
    EXPECT_FALSE(grandchildCopy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Linker>()->value, 42);
}

TEST_F(InstantiateTest, ReferencesInsideTheOriginalPointIntoTheCopyAndOthersStay) {
    SceneObject* copy = Object::Instantiate(root);
    const Linker& copied = *copy->GetComponent<Linker>();
    SceneObject* childCopy = copy->transform()->GetChild(0)->sceneObject();
    SceneObject* grandchildCopy = childCopy->transform()->GetChild(0)->sceneObject();

    EXPECT_EQ(copied.child.Get(), childCopy);
    EXPECT_EQ(copied.childTransform.Get(), childCopy->transform());
    // Compares addresses: the handle must name this very component, not merely an equal one.
    EXPECT_EQ(copied.self.Get(), &copied);
    EXPECT_EQ(copied.outside.Get(), outside);
    ASSERT_EQ(copied.list.size(), 3u);
    EXPECT_EQ(copied.list[0].Get(), childCopy->GetComponent<Marker>());
    EXPECT_EQ(copied.list[1].Get(), outside->transform());
    // An empty handle stays empty and keeps its place, so the indexes still match those of the
    // original list.
    EXPECT_FALSE(copied.list[2]);
    EXPECT_EQ(copied.target.object.Get(), grandchildCopy);
    EXPECT_EQ(copied.target.weight, 3);
    // The original still refers to its own child, so redirecting did not write into the source.
    EXPECT_EQ(linker->child.Get(), child);
}

TEST_F(InstantiateTest, TheCopyWakesOnlyOnceItIsCompleteAndTheTemplateNever) {
    SceneObject* copy = Object::Instantiate(root);
    const Linker& copied = *copy->GetComponent<Linker>();
    SceneObject* childCopy = copy->transform()->GetChild(0)->sceneObject();
    // No frame has been stepped yet, so the copy woke inside the call to Instantiate.
    EXPECT_EQ(copied.awakes, 1);
    EXPECT_EQ(copied.childAtAwake.Get(), childCopy);
    EXPECT_EQ(copied.markerAtAwake.Get(), childCopy->GetComponent<Marker>());
    EXPECT_EQ(linker->awakes, 0);
    // Stepping a frame rules out that the template's waking was merely put off.
    StepFrames(1);
    EXPECT_EQ(linker->awakes, 0);
}

TEST_F(InstantiateTest, PlacesTheCopyUnderAParentOrAtAWorldPose) {
    SceneObject* holder = SceneObject::Create("holder");
    holder->transform()->SetPosition({10, 0, 0});

    SceneObject* local = Object::Instantiate(root, holder->transform());
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    // With only a parent given, the original's local pose is kept. Keeping the world pose instead
    // would give a local x of 1 - 10 = -9.
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));

    const Quaternion facingRight = Quaternion::Euler(0, 90, 0);
    // A given position counts in world space even with a parent. Read as local, it would land at
    // (15, 0, 5) because of the holder's offset.
    SceneObject* placed = Object::Instantiate(root, {5, 0, 5}, facingRight, holder->transform());
    EXPECT_EQ(placed->transform()->parent(), holder->transform());
    EXPECT_EQ(placed->transform()->position(), Vector3(5, 0, 5));
    // The angle goes through a quaternion in floating point, hence the tolerance.
    EXPECT_NEAR(placed->transform()->yaw(), 90.0f, 1e-3f);
}

TEST_F(InstantiateTest, CopyingAComponentGivesTheMatchingComponentOfTheCopy) {
    // Copying a component copies the object it sits on and returns the counterpart of that
    // component. Here child is the top of the copy, so it takes the suffix that root took in the
    // first test.
    Marker* copiedMarker = Object::Instantiate(marker);
    ASSERT_NE(copiedMarker, nullptr);
    EXPECT_NE(copiedMarker, marker);
    EXPECT_EQ(copiedMarker->value, 7);
    EXPECT_EQ(copiedMarker->sceneObject()->name(), "child(Clone)");
    // This is child's world position, not its local (0, 1, 0), so copying it without root does not
    // move it.
    EXPECT_EQ(copiedMarker->transform()->position(), Vector3(1, 3, 3));
}

TEST_F(InstantiateTest, ANullOriginalLogsAnErrorAndGivesNothing) {
    // The casts give the null a type; a bare nullptr would not say which kind of original is
    // meant.
    EXPECT_EQ(Object::Instantiate(static_cast<const SceneObject*>(nullptr)), nullptr);
    EXPECT_EQ(Object::Instantiate(static_cast<const Marker*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The object you want to instantiate is null"));
}

}  // namespace

}  // namespace engine
