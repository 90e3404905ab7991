/*
 * Taps buttons by feeding pointer events and stepping the world, then counts how often the bound
 * operations ran. The fixture puts an Image and a Button on one object and binds the button to a
 * ClickCounter by operation name. Which button hears a tap depends on the graphics stacked at that
 * point, their raycast settings and filters, and the button's own state. One test calls Click
 * directly to look at the bindings without any pointer.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component_registration.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace engine::test {
namespace {

class ClickCounter : public Behaviour {
public:
    int presses = 0;
    void Press() { ++presses; }
    void Amount(int value) { presses += value; }
};

// Bindings find operations by these strings. Amount takes an argument, which a plain click cannot
// supply.
const auto kClickCounterFields = [](auto& type) {
    type.Operation("Press", &ClickCounter::Press).Operation("Amount", &ClickCounter::Amount);
};

void RegisterTestTypes() {
    RegisterComponent<ClickCounter>("ClickCounter", kClickCounterFields);
}

// Lets touches through inside a hole, the way a tutorial dim does.
class HoleFilter : public Component, public ICanvasRaycastFilter {
public:
    Rect hole;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera*) override {
        // False means the graphic does not count as hit at this point, so the touch goes on to
        // whatever lies beneath it.
        return !hole.Contains(screenPoint);
    }
};

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        RegisterTestTypes();
        counter = SceneObject::Create("Screen")->AddComponent<ClickCounter>();
        // Centred on the 1080 x 1920 screen, the button covers x 340 to 740 and y 860 to 1060. A
        // tap at (540, 960) hits its middle and one at (10, 10) misses.
        RectTransform* rect =
            AddRect("PlayButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
        rect->sceneObject()->AddComponent<Image>();
        button = rect->sceneObject()->AddComponent<Button>();
        button->onClick.push_back({counter, "Press"});
    }

    void Tap(Vector2 at) {
        Input::Feed(PointerEvent::Down(at));
        // Press and release get a frame each, so the press has been handled before the release
        // arrives.
        StepFrames(1);
        Input::Feed(PointerEvent::Up(at));
        StepFrames(1);
    }

    ClickCounter* counter = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, ATapOnTheButtonCallsItsBoundOperation) {
    Tap({540, 960});
    EXPECT_EQ(counter->presses, 1);
    Tap({10, 10});
    EXPECT_EQ(counter->presses, 1) << "a tap beside the button misses it";
}

TEST_F(ButtonTest, PressOnTheButtonAndReleaseElsewhereDoesNotClick) {
    Input::Feed(PointerEvent::Down({540, 960}));
    StepFrames(1);
    Input::Feed(PointerEvent::Move({10, 10}));
    Input::Feed(PointerEvent::Up({10, 10}));
    StepFrames(1);
    EXPECT_EQ(counter->presses, 0);
}

TEST_F(ButtonTest, AGraphicOnTopTakesTheTouchUnlessItsFilterLetsItThrough) {
    // Anchors from (0, 0) to (1, 1) with no size delta cover the whole canvas, and being added
    // later puts the dim above the button.
    RectTransform* dim = AddRect("Dim", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    dim->sceneObject()->AddComponent<Image>();
    HoleFilter* filter = dim->sceneObject()->AddComponent<HoleFilter>();
    filter->hole = Rect(500, 900, 100, 100);

    // This point is on the button but left of the hole, which starts at x = 500.
    Tap({360, 900});
    EXPECT_EQ(counter->presses, 0) << "the dim covers the button outside the hole";
    Tap({540, 960});
    EXPECT_EQ(counter->presses, 1) << "inside the hole the touch reaches the button";

    dim->sceneObject()->GetComponent<Image>()->raycastTarget = false;
    Tap({360, 900});
    EXPECT_EQ(counter->presses, 2) << "a graphic that is no raycast target never blocks";
}

TEST_F(ButtonTest, TheTopmostOfOverlappingButtonsIsClicked) {
    ClickCounter* other = SceneObject::Create("Other")->AddComponent<ClickCounter>();
    // Same centre as the first button and added after it, so it lies on top at the tapped point.
    RectTransform* rect =
        AddRect("Over", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    rect->sceneObject()->AddComponent<Image>();
    rect->sceneObject()->AddComponent<Button>()->onClick.push_back({other, "Press"});
    Tap({540, 960});
    EXPECT_EQ(other->presses, 1);
    EXPECT_EQ(counter->presses, 0);
}

TEST_F(ButtonTest, BadBindingsAreLoggedAndDeadTargetsSkipped) {
    button->onClick.push_back({counter, "NoSuchOperation"});
    button->onClick.push_back({counter, "Amount"});
    // Three bindings run: Press counts once, and the other two are reported without being called,
    // so the count stays at 1.
    button->Click();
    EXPECT_EQ(counter->presses, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ClickCounter on \"Screen\" has no bindable operation "
                             "\"NoSuchOperation\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Bindable operation \"Amount\" of ClickCounter needs an argument"));

    Object::Destroy(counter->sceneObject());
    // Destroy is deferred; the frame lets it take effect. The button still holds its three
    // bindings, and now even the bad ones are skipped without an error.
    StepFrames(1);
    log.Clear();
    button->Click();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ButtonTest, AnInactiveOrNotInteractableButtonIgnoresTaps) {
    button->interactable = false;
    Tap({540, 960});
    // Switched back on so that the second tap can be refused for one reason alone, the inactive
    // object.
    button->interactable = true;
    button->sceneObject()->SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(counter->presses, 0);
}

}  // namespace

}  // namespace engine::test
