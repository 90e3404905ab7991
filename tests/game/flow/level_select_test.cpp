/*
 * Opens the level select of the loaded game scene from the home screen and checks what its cells
 * show and what tapping them does. The fixture loads the scene, subscribes to the manager's
 * profile changes and records them in order, so a test can tell which builds, wins and settings a
 * tap caused. Tests set up the profile or unlockAll before OpenSelect, then tap cells by number or
 * scene objects by id. Level numbers on the screen count from one, while the indices in the
 * profile count from zero. The last suite repeats the layout with thirty levels on several screen
 * shapes.
 */
#include "game/flow/level_select.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/session/scene_types.h"
#include "engine/audio/audio_system.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input.h"
#include "engine/math/rect.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/haptics.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_main_manager.h"
#include "game/player/draw_line.h"
#include "tests/support/world_fixture.h"

namespace {

std::string AssetsRoot() {
    // Falls back to the current directory when the variable is unset, as getenv then gives null.
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/assets";
}

// On a screen-space canvas world units are screen pixels.
engine::Rect ScreenRectOf(const engine::SceneObject& object) {
    // Opposite corners, lower left and upper right, which describe the whole rectangle as long as
    // it is not turned.
    const std::array<engine::Vector3, 4> corners =
        object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The shipped game scene on a phone-sized screen, its level select opened
// through the home screen's button.
class LevelSelectTest : public engine::test::WorldFixture {
protected:
    LevelSelectTest() {
        RegisterSceneTypes();
        engine::Screen::SetSize(1080, 1920);
        loaded = engine::SceneLoader(assets).Load("scenes/game.json");
        // The load has to come first, because the manager subscribed to is the one the scene
        // brings. Changes are recorded from here on, including the Built of the first level.
        GameManager::Instance()->onProfileChanged.Subscribe(
            [this](ProfileChange change) { changes.push_back(change); });
    }

    void Tap(const engine::SceneObject& object) {
        const engine::Rect rect = ScreenRectOf(object);
        // Aims at the middle of the rectangle rather than at the object's position, so it does not
        // matter where in the rectangle that position lies.
        const engine::Vector2 at = rect.center();
        engine::Input::Feed(engine::PointerEvent::Down(at));
        // A frame passes between press and release, and one more after the release, so the result
        // of the tap can be checked on return.
        StepFrames(1);
        engine::Input::Feed(engine::PointerEvent::Up(at));
        StepFrames(1);
    }
    void Tap(const char* id) { Tap(*loaded->Find(id)); }
    // The first wait outlasts the pause before the first build, which brings up the home screen
    // with the button tapped here; the second gives the level select time to come in.
    void OpenSelect() {
        StepSeconds(0.5f);
        Tap("home/levels");
        StepSeconds(0.3f);
    }
    static PlayerProfile& Profile() { return GameManager::Instance()->PlayerProfile; }
    static LevelSelect& Select() { return *UIMainManager::Instance()->LevelSelect; }
    static LevelCell& Cell(int number) {
        // Cells are stored from zero, so level 5 is cells()[4]. The number must lie between 1 and
        // the count of cells, and the select must have been opened.
        return *Select().cells()[static_cast<std::size_t>(number - 1)];
    }
    std::string TextOf(const char* id) const {
        return loaded->Find(id)->GetComponent<engine::Text>()->text;
    }

    const engine::DirectoryAssetSource assets{AssetsRoot()};
    std::optional<engine::LoadedScene> loaded;
    std::vector<ProfileChange> changes;
};

TEST_F(LevelSelectTest, ShowsEveryLevelOfTheListWonNextOpenOrLocked) {
    ASSERT_TRUE(loaded.has_value());
    // These are indices, so levels 1 to 3 are won. Level 4 is then the first one not won and shows
    // as Next, level 5 is open too, and the locked ones begin at 6.
    Profile().WonLevels = {0, 1, 2};
    Profile().FurthestLevel = 3;
    OpenSelect();
    ASSERT_TRUE(Select().IsVisible());
    // One cell to a level is asserted before cells are picked by number below.
    ASSERT_EQ(Select().cells().size(), GameManager::Instance()->levels.size());
    using State = LevelCell::State;
    const State expected[] = {State::Won,  State::Won,    State::Won,   State::Next,
                              State::Open, State::Locked, State::Locked};
    for (int number = 1; number <= 7; ++number) {
        SCOPED_TRACE(number);
        const LevelCell& cell = Cell(number);
        EXPECT_EQ(cell.state(), expected[number - 1]);
        // The marks, the number and the button all have to agree with the state: a locked cell
        // shows its lock in place of a number and cannot be pressed.
        EXPECT_EQ(cell.wonMark->activeSelf(), cell.state() == State::Won);
        EXPECT_EQ(cell.lockMark->activeSelf(), cell.state() == State::Locked);
        EXPECT_EQ(cell.number->text,
                  cell.state() == State::Locked ? std::string() : std::to_string(number));
        EXPECT_EQ(cell.button->interactable, cell.state() != State::Locked);
    }
    EXPECT_EQ(Cell(12).state(), State::Locked);
}

TEST_F(LevelSelectTest, ATapOnAnOpenLevelBuildsItAndItsCardShows) {
    ASSERT_TRUE(loaded.has_value());
    // Index 4 is level 5, so that cell can be tapped although no level has been won.
    Profile().FurthestLevel = 4;
    OpenSelect();
    EXPECT_EQ(TextOf("home/title"), "LEVEL 1");
    // Drops the Built noted for the first level, so the single one expected at the end comes from
    // the tap.
    changes.clear();

    Tap(*Cell(5).sceneObject());
    EXPECT_FALSE(Select().IsVisible());
    StepSeconds(0.2f);
    EXPECT_EQ(GameController::Instance()->levelNumber(), 5);
    EXPECT_EQ(Profile().Level, 4);
    EXPECT_TRUE(UIMainManager::Instance()->HomeCanvas->IsVisible());
    // Picking a level builds it and returns to the home screen; play still waits for the tap to
    // play.
    EXPECT_FALSE(GameController::Instance()->drawLine->enabled());
    EXPECT_EQ(TextOf("home/title"), "LEVEL 5");
    EXPECT_EQ(changes, std::vector<ProfileChange>{ProfileChange::Built});
}

TEST_F(LevelSelectTest, ALockedLevelAndTheHomeScreenBeneathTakeNoTap) {
    ASSERT_TRUE(loaded.has_value());
    OpenSelect();
    // Nothing in the profile has been changed here, so level 9 is still locked.
    Tap(*Cell(9).sceneObject());
    EXPECT_TRUE(Select().IsVisible());
    // The middle of the screen is the home screen's tap to play, under the
    // level select.
    Tap("home/tap");
    // Longer than the rebuild pause, so a level wrongly asked for by either tap would be there by
    // now.
    StepSeconds(0.2f);
    EXPECT_TRUE(Select().IsVisible());
    EXPECT_FALSE(GameController::Instance()->drawLine->enabled());
    EXPECT_EQ(GameController::Instance()->levelNumber(), 1);

    // The back button closes the select without building anything, and the home screen is still
    // there behind it.
    Tap("level_select/back");
    EXPECT_FALSE(Select().IsVisible());
    EXPECT_TRUE(UIMainManager::Instance()->HomeCanvas->IsVisible());
}

TEST_F(LevelSelectTest, TheScenesSettingCanOpenEveryLevel) {
    ASSERT_TRUE(loaded.has_value());
    Select().unlockAll = true;
    OpenSelect();
    for (const engine::Handle<LevelCell>& cell : Select().cells()) {
        EXPECT_NE(cell->state(), LevelCell::State::Locked) << cell->levelNumber();
    }
    // Opening all levels does not change which comes next: with none won it is still the first.
    EXPECT_EQ(Cell(1).state(), LevelCell::State::Next);
}

TEST_F(LevelSelectTest, TheCardAndTheEndPanelsNameTheLevelBeingPlayed) {
    ASSERT_TRUE(loaded.has_value());
    StepSeconds(0.5f);
    GameController::Instance()->Next();
    // Waits out the rebuild, so the card has the new level's number and its tap to play can be
    // pressed.
    StepSeconds(0.5f);
    EXPECT_EQ(TextOf("home/title"), "LEVEL 2");
    Tap("home/tap");
    GameController::Instance()->EndGame(true);
    StepSeconds(3.5f);
    EXPECT_EQ(TextOf("end/win/level"), "LEVEL 2");
    // IsWon takes an index, so level 2 is asked for as 1.
    EXPECT_TRUE(Profile().IsWon(1));
    EXPECT_EQ(changes.back(), ProfileChange::Won);
}

TEST_F(LevelSelectTest, TheTogglesSwitchTheSettingsAndShowWhichIsOn) {
    ASSERT_TRUE(loaded.has_value());
    StepSeconds(0.5f);
    // Forgets the first level's Built, so the list below holds just what the taps cause.
    changes.clear();
    Tap("home/sound");
    EXPECT_FALSE(GameManager::Settings().Sound);
    EXPECT_TRUE(GameManager::Settings().Vibration);
    // The setting has to reach the sound of the world and not just the profile.
    EXPECT_TRUE(world.State<engine::AudioSystem>().muted()) << "the world's sound follows it";
    EXPECT_FALSE(loaded->Find("home/sound/on")->activeSelf());
    EXPECT_TRUE(loaded->Find("home/sound/off")->activeSelf());
    Tap("home/vibration");
    // Sound goes back on while vibration stays off, which shows that the two switches do not move
    // each other.
    Tap("home/sound");
    EXPECT_TRUE(GameManager::Settings().Sound);
    EXPECT_FALSE(GameManager::Settings().Vibration);
    EXPECT_FALSE(world.State<engine::AudioSystem>().muted());
    EXPECT_FALSE(Haptics::enabled()) << "and nothing vibrates";
    EXPECT_TRUE(loaded->Find("home/sound/on")->activeSelf());
    EXPECT_TRUE(loaded->Find("home/vibration/off")->activeSelf());
    // Three taps give three Settings changes. The round brackets ask for three copies of the
    // value; braces would try to make a list of the two arguments.
    EXPECT_EQ(changes, std::vector<ProfileChange>(3, ProfileChange::Settings));
    EXPECT_TRUE(UIMainManager::Instance()->HomeCanvas->IsVisible()) << "no tap went through";
}

// A phone's screen in pixels and its pixels to a CSS pixel.
struct Phone {
    int width;
    int height;
    // Turns CSS pixels into screen pixels: at 2.625 a target of 44 CSS pixels has to be 115.5
    // pixels wide.
    float ratio;
};

void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.width << "x" << phone.height;
}

class LevelSelectShapeTest : public LevelSelectTest, public ::testing::WithParamInterface<Phone> {};

// With the thirty levels the list is to hold, every cell is a thumb's
// target (44 CSS pixels at least, as phone browsers measure), on the screen
// and clear of the title and the back button.
TEST_P(LevelSelectShapeTest, ThirtyLevelsAreThumbSizedCellsOnTheScreen) {
    ASSERT_TRUE(loaded.has_value());
    const Phone phone = GetParam();
    // Set before the select is opened, so the cells are laid out for this shape.
    engine::Screen::SetSize(phone.width, phone.height);
    std::vector<engine::Handle<Level>>& levels = GameManager::Instance()->levels;
    // A copy and not a reference, because the loop below grows the list it is taken from and needs
    // the shipped count to stay fixed.
    const std::vector<engine::Handle<Level>> shipped = levels;
    while (levels.size() < 30) {
        // The size is the index about to be filled, so the shipped levels repeat in order until
        // there are thirty entries.
        levels.push_back(shipped[levels.size() % shipped.size()]);
    }
    Select().unlockAll = true;
    OpenSelect();
    ASSERT_EQ(Select().cells().size(), 30u);
    const engine::Rect screen(0, 0, static_cast<float>(phone.width),
                              static_cast<float>(phone.height));
    for (const engine::Handle<LevelCell>& cell : Select().cells()) {
        SCOPED_TRACE(cell->levelNumber());
        // Measures the rectangle the cell takes on the screen, which is also what a tap has to
        // hit.
        const engine::Rect rect = ScreenRectOf(*cell->sceneObject());
        EXPECT_GE(rect.width, 44.0f * phone.ratio);
        EXPECT_GE(rect.height, 44.0f * phone.ratio);
        EXPECT_GE(rect.xMin(), screen.xMin());
        EXPECT_GE(rect.yMin(), screen.yMin());
        EXPECT_LE(rect.xMax(), screen.xMax());
        EXPECT_LE(rect.yMax(), screen.yMax());
        for (const char* id : {"level_select/title", "level_select/back"}) {
            EXPECT_FALSE(rect.Overlaps(ScreenRectOf(*loaded->Find(id)))) << id;
        }
    }
}

// Covers small and large phones in portrait, one on its side and a squarer tablet shape, so both
// narrow and wide grids are laid out. The size names the case and must not occur twice.
INSTANTIATE_TEST_SUITE_P(Phones, LevelSelectShapeTest,
                         ::testing::Values(Phone{720, 1280, 2.0f}, Phone{640, 1136, 2.0f},
                                           Phone{1080, 2400, 2.625f}, Phone{1440, 3200, 3.5f},
                                           Phone{1280, 720, 2.0f}, Phone{1536, 2048, 2.0f}),
                         [](const ::testing::TestParamInfo<Phone>& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

}  // namespace
