/*
 * Loads the game scene from the assets folder and plays it through fed pointer events, checking
 * that its buttons, screens and levels work together. GameSceneTest loads the scene in its
 * constructor, and its helpers reach the controller, the manager and the canvases through their
 * shared instances, so a test first asserts that loaded holds a scene. The play tests follow one
 * path: wait for the first build, tap to play, end the game, wait for the end screen, tap one of
 * its buttons and look at the rebuilt level. The layout tests change the screen size and compare
 * rectangles in pixels.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/scene_types.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input.h"
#include "engine/math/rect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_element.h"
#include "game/common/common_types.h"
#include "game/common/scene_constants.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/flow/ui_main_manager.h"
#include "game/player/draw_line.h"
#include "game/player/player.h"
#include "tests/support/world_fixture.h"

namespace {

std::string AssetsRoot() {
    // getenv gives null when the variable is unset, and a string must not be built from null, so
    // the current directory stands in.
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/assets";
}

// The shipped game scene, played through its own buttons on a phone-sized
// screen.
class GameSceneTest : public engine::test::WorldFixture {
protected:
    GameSceneTest() {
        // The scene's component types are registered before the loader runs, so that it can create
        // them from the file.
        RegisterSceneTypes();
        engine::Screen::SetSize(1080, 1920);
        // A fatal assertion cannot be used in a constructor, so a failed load just leaves loaded
        // empty and the tests assert on it themselves.
        loaded = engine::SceneLoader(assets).Load("scenes/game.json");
    }

    // Press and release are fed in separate frames, each followed by a step, so what the tap
    // causes can be checked as soon as this returns.
    void Tap(engine::Vector2 at) {
        engine::Input::Feed(engine::PointerEvent::Down(at));
        StepFrames(1);
        engine::Input::Feed(engine::PointerEvent::Up(at));
        StepFrames(1);
    }
    // On a screen-space canvas world units are screen pixels.
    void TapObject(const char* id) {
        // Taps at the object's own position, which therefore has to lie on the button. The id must
        // be one the scene has, as the result of Find is used unchecked.
        const engine::Vector3 centre = loaded->Find(id)->transform()->position();
        Tap({centre.x, centre.y});
    }

    // This and the helpers below dereference the shared instances, so they may be called only once
    // the scene has loaded.
    static GameController& Controller() { return *GameController::Instance(); }
    static EndCanvas& End() { return *UIMainManager::Instance()->EndCanvas; }
    static HomeCanvas& Home() { return *UIMainManager::Instance()->HomeCanvas; }
    static bool Drawing() { return Controller().drawLine->enabled(); }
    static int LevelIndex() { return GameManager::Instance()->PlayerProfile.Level; }
    // Takes a place in the template list, not a level index that has counted past its end; nothing
    // here wraps it.
    static const Level* Template(int index) { return GameManager::Instance()->levels[index].Get(); }

    // Declared before loaded, so it is destroyed after it.
    const engine::DirectoryAssetSource assets{AssetsRoot()};
    std::optional<engine::LoadedScene> loaded;
};

TEST_F(GameSceneTest, LoadsWithEveryManagerAndAtLeastTwoLevels) {
    ASSERT_TRUE(loaded.has_value());
    // The load may succeed and still log errors, so the log is checked as well.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_NE(GameController::Instance(), nullptr);
    ASSERT_NE(GameManager::Instance(), nullptr);
    ASSERT_NE(UIMainManager::Instance(), nullptr);
    // The tests that tap a next button compare the built level with template 1, so one level would
    // not do.
    ASSERT_GE(GameManager::Instance()->levels.size(), 2u);
    for (const engine::Handle<Level>& level : GameManager::Instance()->levels) {
        EXPECT_FALSE(level->players.empty()) << level->name();
    }
    EXPECT_GT(GameManager::Instance()->config->speedplayer, 0.0f);
}

// A finger needs 44 CSS pixels of a button each way, on the smallest phone
// the game is played on (375 x 667 CSS pixels at twice the pixels).
TEST_F(GameSceneTest, EveryButtonIsAFingerWideOnTheSmallestPhone) {
    ASSERT_TRUE(loaded.has_value());
    constexpr float kRatio = 2.0f;
    engine::Screen::SetSize(750, 1334);
    // A frame lets the canvas take up the new screen size before the corners are read.
    StepFrames(1);
    int buttons = 0;
    for (const auto& [id, object] : loaded->objects) {
        if (object->GetComponent<engine::Button>() == nullptr) {
            continue;
        }
        // Corners 0 and 2 are opposite ones, lower left and upper right, so their difference gives
        // width and height. At two pixels to a CSS pixel a button has to span at least 88 pixels.
        const auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const float width = (corners[2].x - corners[0].x) / kRatio;
        const float height = (corners[2].y - corners[0].y) / kRatio;
        EXPECT_GE(std::min(width, height), 44.0f)
            << id << " is " << width << " x " << height << " CSS px";
        ++buttons;
    }
    // Guards the loop above, which would pass without checking anything if no buttons were found.
    EXPECT_GE(buttons, 5) << "the restart, tap-to-play, retry and next buttons";
}

TEST_F(GameSceneTest, TapToPlayThenALossThenNextThroughTheScreensButtons) {
    ASSERT_TRUE(loaded.has_value());
    // Longer than the pause before the first build, so the level and the home screen are there.
    StepSeconds(0.5f);
    ASSERT_TRUE(Controller().level);
    // The camera colour serves as the mark of the template a level was built from, which works as
    // long as the templates compared have different colours.
    EXPECT_EQ(Controller().level->colorcam, Template(0)->colorcam);
    EXPECT_TRUE(Home().IsVisible());
    EXPECT_FALSE(Drawing());

    TapObject("home/tap");
    EXPECT_TRUE(Drawing());
    EXPECT_FALSE(Home().IsVisible());

    Controller().EndGame(false);
    EXPECT_FALSE(Drawing());
    StepSeconds(3.0f);
    ASSERT_TRUE(End().IsVisible());
    EXPECT_TRUE(End().fail->activeSelf());
    EXPECT_FALSE(End().win->activeSelf());
    // Gives the end screen time to finish fading in before its button is tapped.
    StepSeconds(0.5f);

    TapObject("end/fail/next");
    // The index moves and the end screen hides with the tap, while the new level comes after the
    // pause, hence the step that follows.
    EXPECT_EQ(LevelIndex(), 1);
    EXPECT_FALSE(End().IsVisible());
    StepSeconds(0.2f);
    ASSERT_TRUE(Controller().level);
    EXPECT_EQ(Controller().level->colorcam, Template(1)->colorcam);
    EXPECT_TRUE(Home().IsVisible());
}

TEST_F(GameSceneTest, RetryOnTheWinPanelRebuildsTheSameLevel) {
    ASSERT_TRUE(loaded.has_value());
    StepSeconds(0.5f);
    TapObject("home/tap");
    // A retry builds from the same template, so the colour cannot tell the new level from the old
    // one; the instance id can.
    const int firstId = Controller().level->GetInstanceID();

    Controller().EndGame(true);
    // Three seconds until the end screen shows and half a second for its fade.
    StepSeconds(3.5f);
    ASSERT_TRUE(End().win->activeSelf());
    TapObject("end/win/retry");
    StepSeconds(0.2f);

    EXPECT_EQ(LevelIndex(), 0);
    ASSERT_TRUE(Controller().level);
    EXPECT_NE(Controller().level->GetInstanceID(), firstId);
    EXPECT_EQ(Controller().level->colorcam, Template(0)->colorcam);
    EXPECT_TRUE(Home().IsVisible());
}

// Both panels sit in the same place, so the outcome decides which panel's
// button a tap reaches.
struct EndButtonCase {
    std::string name;
    const char* button;
    bool iswin;
    // The index expected after the tap. Play starts at 0, so a retry leaves 0 and a next gives 1,
    // whether the game was won or lost.
    int index;
};

// GoogleTest finds this by the type of its argument and prints the button's id in a failure
// instead of the raw bytes of the struct.
void PrintTo(const EndButtonCase& c, std::ostream* out) {
    *out << c.button;
}

class EndButtonTest : public GameSceneTest, public ::testing::WithParamInterface<EndButtonCase> {};

TEST_P(EndButtonTest, HidesTheEndScreenAndRebuildsTheLevelItNames) {
    const EndButtonCase& c = GetParam();
    ASSERT_TRUE(loaded.has_value());
    StepSeconds(0.5f);
    TapObject("home/tap");
    const int firstId = Controller().level->GetInstanceID();
    Controller().EndGame(c.iswin);
    StepSeconds(3.5f);
    ASSERT_TRUE(End().IsVisible());

    TapObject(c.button);
    // Checked before any further step, as the screen must go with the tap and not wait for the
    // rebuild.
    EXPECT_FALSE(End().IsVisible());
    EXPECT_EQ(LevelIndex(), c.index);
    StepSeconds(0.2f);

    ASSERT_TRUE(Controller().level);
    EXPECT_NE(Controller().level->GetInstanceID(), firstId);
    EXPECT_EQ(Controller().level->colorcam, Template(c.index)->colorcam);
    EXPECT_TRUE(Home().IsVisible());
}

// Pairs both outcomes with both buttons. If a tap reached the button of the hidden panel in the
// same place, a retry would show up as a next or the other way round.
INSTANTIATE_TEST_SUITE_P(WinAndFailPanels, EndButtonTest,
                         ::testing::Values(EndButtonCase{"WinRetry", "end/win/retry", true, 0},
                                           EndButtonCase{"WinNext", "end/win/next", true, 1},
                                           EndButtonCase{"FailRetry", "end/fail/retry", false, 0},
                                           EndButtonCase{"FailNext", "end/fail/next", false, 1}),
                         [](const ::testing::TestParamInfo<EndButtonCase>& test) {
                             return test.param.name;
                         });

TEST_F(GameSceneTest, TheRestartButtonRebuildsTheLevelBeingPlayedAndItsGoalShows) {
    ASSERT_TRUE(loaded.has_value());
    StepSeconds(0.5f);
    // The text belongs to the scene's HUD and not to the level, so the pointer stays good across
    // the rebuild below.
    engine::Text* goal = loaded->Find("hud/goal")->GetComponent<engine::Text>();
    EXPECT_EQ(goal->text, Template(0)->goal);
    // Without this the comparison above would also hold for a template whose goal is blank.
    EXPECT_FALSE(goal->text.empty());
    EXPECT_GT(goal->GetMesh().currentVertCount(), 0) << "drawn with the font the scene names";
    TapObject("home/tap");
    StepSeconds(0.5f);
    const int firstId = Controller().level->GetInstanceID();

    // Tapped in the middle of play with no EndGame before it, so the restart has to work without
    // an outcome.
    TapObject("hud/restart");
    StepSeconds(0.2f);
    EXPECT_EQ(LevelIndex(), 0);
    ASSERT_TRUE(Controller().level);
    EXPECT_NE(Controller().level->GetInstanceID(), firstId);
    EXPECT_TRUE(Home().IsVisible());
    EXPECT_EQ(goal->text, Template(0)->goal);
}

// The end screen's dim covers the whole screen: it comes in by fading, never
// as a box growing from the centre.
TEST_F(GameSceneTest, TheEndScreenFadesInAtItsFullSize) {
    ASSERT_TRUE(loaded.has_value());
    StepSeconds(0.5f);
    TapObject("home/tap");
    Controller().EndGame(false);
    // A tenth of a second past the moment the screen shows, which falls inside its fade.
    StepSeconds(3.0f + 0.1f);

    const engine::UIElement& element = *End().uiElement;
    EXPECT_GT(element.alpha(), 0.0f);
    EXPECT_LT(element.alpha(), 1.0f);
    // The scale is read while the fade is still running, when a growing box would be smaller than
    // full size.
    EXPECT_EQ(End().transform()->localScale(), engine::Vector3::One());
    StepSeconds(0.5f);
    EXPECT_EQ(element.alpha(), 1.0f);
}

// On a screen-space canvas world units are pixels, so a UI object's world
// corners are its rectangle on the screen.
engine::Rect ScreenRectOf(const engine::SceneObject& object) {
    // Corners 0 and 2 are the lowest and highest ones of a rectangle that is not turned, so these
    // two are enough to describe it.
    const std::array<engine::Vector3, 4> corners =
        object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The pixels the points cover, as the main camera sees them.
engine::Rect ScreenRectOf(const std::vector<engine::Vector3>& points) {
    // Starts inside out, so the first point sets both ends. An empty list would leave it that way,
    // so a caller has to pass at least one point.
    engine::Vector3 low(1e9f, 1e9f, 0), high(-1e9f, -1e9f, 0);
    for (const engine::Vector3& point : points) {
        const engine::Vector3 pixel = engine::Camera::main()->WorldToScreenPoint(point);
        low = engine::Vector3::Min(low, pixel);
        high = engine::Vector3::Max(high, pixel);
    }
    return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

struct ScreenShape {
    int width;
    int height;
    // Turns on the check of a character's width on the screen, which the wider shapes skip.
    bool phone;
};

class ScreenLayoutTest : public GameSceneTest, public ::testing::WithParamInterface<ScreenShape> {};

// Wherever a character walks in the room, standing at full height, it stays
// on the screen and clear of every text and button of the play and home
// screens; on a phone it is at least a twelfth of the screen wide, and its
// press target a little wider than its model.
TEST_P(ScreenLayoutTest, TheRoomAndItsCharactersStayOnScreenAndClearOfTheScreensTexts) {
    const ScreenShape shape = GetParam();
    ASSERT_TRUE(loaded.has_value());
    engine::Screen::SetSize(shape.width, shape.height);
    for (int level = 0; level < static_cast<int>(GameManager::Instance()->levels.size()); ++level) {
        SCOPED_TRACE(level);
        // Retry keeps the index, so setting it first makes the rebuild pick this level.
        GameManager::Instance()->PlayerProfile.Level = level;
        Controller().Retry();
        StepSeconds(0.5f);
        ASSERT_TRUE(Controller().level);

        std::vector<engine::Vector3> room;
        for (const engine::BoxCollider* box :
             Controller().level->GetComponentsInChildren<engine::BoxCollider>()) {
            // The floor alone marks out where characters can walk; other boxes in the level do not
            // count towards the room.
            if (box->sceneObject()->layer() != SceneConstants::Layers::Ground) {
                continue;
            }
            const engine::Vector3 half = box->size * 0.5f;
            for (float x : {-half.x, half.x}) {
                for (float z : {-half.z, half.z}) {
                    // A box is centred on its own origin here, so y = half.y is its top face, and
                    // TransformPoint carries the corner into the world. Four corners at two
                    // heights give eight points for a ground box.
                    const engine::Vector3 floor = box->transform()->TransformPoint({x, half.y, z});
                    room.push_back(floor);
                    // Raised by the height of a standing character, so heads at the far edge of
                    // the floor are kept on the screen too.
                    room.push_back(floor + engine::Vector3(0, 2.7f, 0));
                }
            }
        }
        // An empty room would give an inside-out rectangle and make the checks below meaningless.
        ASSERT_FALSE(room.empty());
        const engine::Rect seen = ScreenRectOf(room);
        EXPECT_GE(seen.xMin(), 0.0f);
        EXPECT_GE(seen.yMin(), 0.0f);
        EXPECT_LE(seen.xMax(), static_cast<float>(shape.width));
        EXPECT_LE(seen.yMax(), static_cast<float>(shape.height));
        for (const char* id : {"hud/goal", "hud/restart", "home/title", "home/hint"}) {
            EXPECT_FALSE(seen.Overlaps(ScreenRectOf(*loaded->Find(id))))
                << id << " covers part of the room";
        }

        for (const engine::Handle<Player>& player : Controller().level->players) {
            // The cast gives null for a collider of another shape, and the assertion below then
            // stops the test before the radius is read.
            const auto* capsule =
                dynamic_cast<const engine::CapsuleCollider*>(player->collider.Get());
            ASSERT_NE(capsule, nullptr);
            const engine::Vector3 at = player->transform()->position();
            const float model = 1.1f;  // arm to arm, scaled
            // With a model 1.1 wide the press target has to be wider than 1.1 * 1.1 = 1.21, so the
            // radius must exceed 0.605.
            EXPECT_GT(2.0f * capsule->radius, model * 1.1f);
            if (shape.phone) {
                // Two points 0.55 to either side of the character give a rectangle without height,
                // of which the width alone is used. On a screen 720 pixels wide it has to reach
                // 60.
                const engine::Rect body = ScreenRectOf(
                    {at - engine::Vector3(model / 2, 0, 0), at + engine::Vector3(model / 2, 0, 0)});
                EXPECT_GE(body.width, static_cast<float>(shape.width) / 12.0f) << player->name();
            }
        }
    }
}

// Three tall phone shapes, then a portrait and a landscape shape that are not held to the phone's
// width rule.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenLayoutTest,
    ::testing::Values(ScreenShape{720, 1280, true}, ScreenShape{1080, 2520, true},
                      ScreenShape{1080, 2400, true}, ScreenShape{1536, 2048, false},
                      ScreenShape{1280, 720, false}),
    [](const ::testing::TestParamInfo<ScreenShape>& test) {
        // Names a case after its size, such as 720x1280. Test names must be unique, so no size may
        // be listed twice.
        return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
    });

}  // namespace
