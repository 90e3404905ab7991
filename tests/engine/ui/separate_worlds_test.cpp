/*
 * Switches back and forth between two worlds and reads the static input, screen and GUI calls
 * after each switch. Constructing a world makes it current and MakeCurrent brings an earlier one
 * back, so what a static call means depends on which world was made current last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/input/touch_input.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"
#include "tests/support/standard_world.h"

namespace engine {
namespace {

// Two worlds in one process share no pointer, finger subscribers, GUI state
// or screen size: the static services follow whichever world is current.
TEST(SeparateWorlds, KeepTheirOwnPointerGuiAndScreen) {
    const auto pixel = std::make_shared<Texture>(1, 1);
    const Color red(1, 0, 0, 1);
    test::StandardWorld first;
    Screen::SetSize(400, 800);
    int firstDowns = 0;
    TouchInput::OnFingerDown.Subscribe([&firstDowns](const Finger&) { ++firstDowns; });
    Input::Feed(PointerEvent::Down({10, 20}));
    first.Step();
    GUI::SetColor(red);
    // Left untaken on purpose of the later check: this batch must still be waiting when the first
    // world returns.
    GUI::DrawTexture(Rect(0, 0, 4, 4), pixel);

    test::StandardWorld second;
    EXPECT_EQ(Screen::width(), 720) << "a new world starts on the default screen";
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::fingers().empty());
    EXPECT_EQ(TouchInput::OnFingerDown.subscriberCount(), 0);
    EXPECT_EQ(GUI::color(), Color::White());
    EXPECT_TRUE(GUI::TakeBatches().empty()) << "the first world's drawing stays there";
    // If subscriptions were shared, this press would raise firstDowns to 2.
    Input::Feed(PointerEvent::Down({300, 400}));
    second.Step();
    EXPECT_EQ(firstDowns, 1) << "the first world's subscriber hears only its own fingers";
    // A size unlike the first world's, so that the switches below show each world keeping its own.
    Screen::SetSize(100, 200);

    first.MakeCurrent();
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 800);
    // The first world's press was never released, so its button is still held and its finger still
    // listed.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));
    ASSERT_EQ(Input::fingers().size(), 1u);
    EXPECT_EQ(GUI::color(), red);
    EXPECT_EQ(GUI::TakeBatches().size(), 1u);

    second.MakeCurrent();
    EXPECT_EQ(Screen::width(), 100);
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 400, 0}));
}

}  // namespace
}  // namespace engine
