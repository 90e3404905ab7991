/*
 * Takes one UI element through showing and hiding and checks its visibility, its object's active
 * state, its scale and the hooks it raises. The fixture puts the element and a recorder on the
 * same object and points the element's four animation events at the recorder, so a test can read
 * the order of events from one list. Tests step time in parts of the 0.25 second animation to look
 * at the state before, during and after it. The last test adds a background template and the
 * shared UI manager to cover pop-ups.
 */
#include "engine/ui/ui_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_manager.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace engine::test {
namespace {

// Records the animation hooks in the order they are called.
class HookRecorder : public Behaviour {
public:
    std::vector<std::string> calls;
    void InStart() { calls.push_back("in start"); }
    void InFinish() { calls.push_back("in finish"); }
    void OutStart() { calls.push_back("out start"); }
    void OutFinish() { calls.push_back("out finish"); }
};

// Events name their target operation by string, so these names must match the ones the fixture
// puts in the event lists.
const auto kHookRecorderFields = [](auto& type) {
    type.Operation("InStart", &HookRecorder::InStart)
        .Operation("InFinish", &HookRecorder::InFinish)
        .Operation("OutStart", &HookRecorder::OutStart)
        .Operation("OutFinish", &HookRecorder::OutFinish);
};

void RegisterTestTypes() {
    RegisterComponent<HookRecorder>("HookRecorder", kHookRecorderFields);
}

class UIElementTest : public UiFixture {
protected:
    UIElementTest() {
        RegisterTestTypes();
        RectTransform* rect = AddRect("Home", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        screen = rect->sceneObject();
        recorder = screen->AddComponent<HookRecorder>();
        element = screen->AddComponent<UIElement>();
        // A step of 0.1 s lands inside this animation, and 0.1 + 0.2 = 0.3 s lands past its end.
        element->animationDuration = 0.25f;
        element->onInAnimationStart.push_back({recorder, "InStart"});
        element->onInAnimationFinish.push_back({recorder, "InFinish"});
        element->onOutAnimationStart.push_back({recorder, "OutStart"});
        element->onOutAnimationFinish.push_back({recorder, "OutFinish"});
    }

    SceneObject* screen = nullptr;
    HookRecorder* recorder = nullptr;
    UIElement* element = nullptr;
};

// No time is stepped, so the element must already be hidden when the fixture is built, without
// counting that as a hide.
TEST_F(UIElementTest, StartsHiddenAndInactiveUnlessToldToStartVisible) {
    EXPECT_FALSE(element->isVisible());
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(UIElementTest, ShowAndHideAnimateAndRaiseTheirFourEventsInOrder) {
    element->Show();
    EXPECT_TRUE(element->isVisible());
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"in start"}));
    StepSeconds(0.1f);
    EXPECT_TRUE(element->isAnimating());
    EXPECT_LT(screen->transform()->localScale().x, 1.0f) << "scales up while showing";
    StepSeconds(0.2f);
    EXPECT_FALSE(element->isAnimating());
    EXPECT_FLOAT_EQ(screen->transform()->localScale().x, 1.0f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"in start", "in finish"}));

    element->Hide();
    EXPECT_FALSE(element->isVisible()) << "not visible from the moment it starts hiding";
    EXPECT_TRUE(screen->activeSelf()) << "still on screen while the animation plays";
    // The object is switched off only once the 0.25 s hide has played out, which 0.3 s covers.
    StepSeconds(0.3f);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"in start", "in finish", "out start", "out finish"}));
}

// Only the middle call changes anything: it raises both "in" events at once, with no time stepped
// between them.
TEST_F(UIElementTest, ShowingAVisibleOrHidingAHiddenElementRaisesNothing) {
    element->Hide();
    element->ShowInstantly();
    element->Show();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"in start", "in finish"}));
}

// The show has run 0.1 s of its 0.25 s, so the way back is short enough for 0.15 s. The list has
// no "in finish" because the show never reached its end.
TEST_F(UIElementTest, HidingMidShowTurnsBackFromWhereItIs) {
    element->Show();
    StepSeconds(0.1f);
    element->Hide();
    StepSeconds(0.15f);
    EXPECT_FALSE(screen->activeSelf()) << "less than a full hide is needed from part way";
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"in start", "out start", "out finish"}));
}

TEST_F(UIElementTest, PopUpsGetABackgroundCopyUnderTheManagersParent) {
    RectTransform* backgroundRect =
        AddRect("Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    UIElement* background = backgroundRect->sceneObject()->AddComponent<UIElement>();
    SceneObject* holder = SceneObject::Create("Manager");
    // The template and the parent must be known before the pop-up is shown and needs its
    // background.
    UIManager::Instance().InitBackgroundQueue(background, holder->transform());
    element->isPopup = true;

    element->ShowInstantly();
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(UIManager::Instance().activeBackgroundCount(), 1);
    element->HideInstantly();
    // The count is read after half a second, so a background that takes time to leave is accepted.
    StepSeconds(0.5f);
    EXPECT_EQ(UIManager::Instance().activeBackgroundCount(), 0);
    element->ShowInstantly();
    EXPECT_EQ(holder->transform()->childCount(), 1) << "the copy is reused";
    EXPECT_FALSE(background->isVisible()) << "the original background is only a template";
}

}  // namespace

}  // namespace engine::test
