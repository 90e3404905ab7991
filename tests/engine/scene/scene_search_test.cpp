/*
 * Checks the searches for components, both across the world through Object and within one
 * hierarchy through SceneObject. Results are compared in exact order, because callers get creation
 * order from the first kind and hierarchy order from the second. Each test builds its objects in
 * the world that the fixture provides.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Not a Behaviour itself, so a search for it has to cast across from the component to an unrelated
// base. The virtual destructor makes the type polymorphic.
class Hideable {
public:
    virtual ~Hideable() = default;
};

class Guard : public Behaviour {};
class Sentry : public Guard, public Hideable {};
class Lamp : public Behaviour {};

using SceneSearchTest = test::WorldFixture;

TEST_F(SceneSearchTest, FindsActiveComponentsOfTheTypeOrDerivedInCreationOrder) {
    Guard* first = SceneObject::Create("first")->AddComponent<Guard>();
    SceneObject* both = SceneObject::Create("both");
    Sentry* sentry = both->AddComponent<Sentry>();
    Guard* second = both->AddComponent<Guard>();
    SceneObject::Create("lamp")->AddComponent<Lamp>();

    // The two components on one object appear in the order they were added, and the derived Sentry
    // counts as a Guard.
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first, sentry, second));
    EXPECT_THAT(Object::FindObjectsOfType<Hideable>(), ElementsAre(sentry));
    EXPECT_EQ(Object::FindObjectOfType<Guard>(), first);
}

TEST_F(SceneSearchTest, SkipsInactiveObjectsTemplatesAndTheDestroyed) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Guard>();
    // The child's own flag stays on; its inactive parent is what hides it.
    parent->SetActive(false);
    SceneObject::CreateTemplate("template")->AddComponent<Guard>();
    Guard* doomed = SceneObject::Create("doomed")->AddComponent<Guard>();
    // No frame is stepped before the search, so a destroyed component must drop out at once.
    Object::Destroy(doomed);
    Guard* disabled = SceneObject::Create("disabled")->AddComponent<Guard>();
    // Disabling a component does not hide it from searches, unlike deactivating its object.
    disabled->SetEnabled(false);

    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(disabled));
    parent->SetActive(true);
    EXPECT_EQ(Object::FindObjectsOfType<Guard>().size(), 2u);
}

// A search is kept until the world's objects change; every kind of change
// between two searches must show in the second.
TEST_F(SceneSearchTest, ASearchSeesEveryChangeSinceTheLastOne) {
    SceneObject* holder = SceneObject::Create("holder");
    Guard* first = holder->AddComponent<Guard>();
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first));

    Guard* added = holder->AddComponent<Guard>();
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first, added));

    SceneObject* other = SceneObject::Create("other");
    Guard* onOther = other->AddComponent<Guard>();
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first, added, onOther));

    SceneObject* closed = SceneObject::Create("closed");
    closed->SetActive(false);
    // Nothing on the moved object itself changes, yet its guard must vanish, because its new
    // parent is inactive.
    other->transform()->SetParent(closed->transform());
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first, added));
    closed->SetActive(true);
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first, added, onOther));

    Object::Destroy(added);
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first, onOther));
    // The answer must be the same right after Destroy and once a frame has run.
    StepFrames(1);
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first, onOther));

    const Guard* copy = Object::Instantiate(first);
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first, onOther, copy));
    // Destroying the parent takes the child object and its guard along.
    Object::Destroy(closed);
    EXPECT_THAT(Object::FindObjectsOfType<Guard>(), ElementsAre(first, copy));
    // This search finds nothing, so the next one also shows that an empty result is not kept after
    // a Lamp is added.
    EXPECT_EQ(Object::FindObjectOfType<Lamp>(), nullptr);
    Lamp* lamp = holder->AddComponent<Lamp>();
    EXPECT_EQ(Object::FindObjectOfType<Lamp>(), lamp);
}

TEST_F(SceneSearchTest, ChildSearchesGoInHierarchyOrderAndSkipInactiveUnlessAsked) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a");
    SceneObject* a1 = SceneObject::Create("a1");
    SceneObject* b = SceneObject::Create("b");
    b->transform()->SetParent(root->transform());
    a->transform()->SetParent(root->transform());
    a1->transform()->SetParent(a->transform());
    // Detaching b and attaching it again moves it behind a, so the hierarchy order is root, a, a1,
    // b. The guards are added in another order below, so listing them by creation would fail.
    b->transform()->SetParent(nullptr);
    b->transform()->SetParent(root->transform());
    Guard* onA1 = a1->AddComponent<Guard>();
    Guard* onA = a->AddComponent<Guard>();
    Guard* onB = b->AddComponent<Guard>();
    Guard* onRoot = root->AddComponent<Guard>();
    a->SetActive(false);

    EXPECT_THAT(root->GetComponentsInChildren<Guard>(), ElementsAre(onRoot, onB));
    EXPECT_THAT(root->GetComponentsInChildren<Guard>(true), ElementsAre(onRoot, onA, onA1, onB));
    // The search upwards starts at the object itself and finds its guard even though the parent is
    // inactive.
    EXPECT_EQ(a1->GetComponentInParent<Guard>(), onA1);
    EXPECT_EQ(onA1->GetComponentInParent<Lamp>(), nullptr);
    EXPECT_THAT(a->GetComponentsInChildren<Lamp>(true), IsEmpty());
}

TEST_F(SceneSearchTest, ATemplateIsSearchedByItsOwnActiveFlags) {
    SceneObject* level = SceneObject::CreateTemplate("level");
    SceneObject* shown = SceneObject::CreateTemplate("shown");
    SceneObject* hidden = SceneObject::CreateTemplate("hidden");
    shown->transform()->SetParent(level->transform());
    hidden->transform()->SetParent(level->transform());
    hidden->SetActive(false);
    Guard* visible = shown->AddComponent<Guard>();
    hidden->AddComponent<Guard>();

    // World searches skip templates, but a search that starts inside one goes by the active flags
    // set there, so only the hidden child is left out.
    EXPECT_THAT(level->GetComponentsInChildren<Guard>(), ElementsAre(visible));
}

}  // namespace
}  // namespace engine
