/*
 * Feeds small input scripts to a ScriptPlayer and checks the two things it makes of them: pointer
 * events, read back through engine::Input, and screenshots, written as files. The input cases go
 * through PlayFrame, which pairs Feed with Input::Update, and read the state after a frame. The
 * screenshot cases call Capture with a renderer of their choosing, without feeding input, and look
 * at its result, the folder and the log.
 */
#include "app/session/script_player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/platform/log_capture.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/support/standard_world.h"

namespace {

// A script that does not parse fails the case and comes back as a default one, so the caller can
// go on without checking.
InputScript ParseScript(const std::string& text) {
    std::string problem;
    std::optional<InputScript> script = InputScript::Parse(text, problem);
    EXPECT_TRUE(script.has_value()) << problem;
    return script.value_or(InputScript());
}

// Hands out a small red frame, as a GL renderer would after drawing.
class PixelRenderer : public engine::Renderer {
public:
    void Render(const engine::RenderFrame&) override {}
    std::optional<engine::Texture> ReadPixels() override {
        engine::Texture pixels(2, 1);
        pixels.SetPixel(0, 0, engine::Color32(255, 0, 0, 255));
        return pixels;
    }
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    // The input cases make no folder; remove_all takes a missing path without error.
    ~ScriptPlayerTest() override { std::filesystem::remove_all(folder); }

    // Feeds `frame` and turns it into the pointer state the game reads.
    void PlayFrame(const ScriptPlayer& player, int frame) {
        player.Feed(frame);
        engine::Input::Update();
    }

    // Checks the eight signature bytes and nothing of the picture. A missing or shorter file fails
    // the read, which leaves `stream` false.
    static bool IsPng(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        char signature[8] = {};
        stream.read(signature, sizeof signature);
        // The length is given because `signature` has no closing zero.
        return stream && std::string(signature, 8) == "\x89PNG\r\n\x1a\n";
    }

    // Its pointer is what the script feeds.
    engine::test::StandardWorld world_;
    // CTest runs the cases of this file side by side, so each gets its own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("script_player_test_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
         std::to_string(::getpid()));
};

TEST_F(ScriptPlayerTest, FeedsEachFramesPointerEventsJustBeforeThatFrame) {
    const InputScript script = ParseScript(
        "3 down 10 20\n"
        "3 move 30 40\n"
        "3 screenshot ignored.png\n"
        "6 up 50 60\n");
    const ScriptPlayer player(script);

    PlayFrame(player, 2);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));

    // Both pointer events of frame 3 fall in one update: the press registers, and the pointer ends
    // at the move's 30 40, not the press's 10 20.
    PlayFrame(player, 3);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(30.0f, 40.0f, 0.0f));

    // A frame with no events: the press is no longer new, but the button stays held.
    PlayFrame(player, 4);
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(engine::Input::GetMouseButton(0));

    // Frame 5 is never played; frame 6 still gets its release.
    PlayFrame(player, 6);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(50.0f, 60.0f, 0.0f));
    // Feed passes over screenshot lines; the file would have landed in the working directory.
    EXPECT_FALSE(std::filesystem::exists("ignored.png"));
}

// A floor verb lands on the pixel through which the main camera sees that
// floor point, whatever the screen's size.
TEST_F(ScriptPlayerTest, FloorEventsAimThroughTheMainCameraAtTheirFloorPoint) {
    const InputScript script = ParseScript("1 press 2 -3\n2 drag 0 0\n");
    const ScriptPlayer player(script);
    engine::Camera* camera =
        engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->sceneObject()->SetTag("MainCamera");
    // Ten units up and looking straight down, so the floor's origin, where frame 2 drags to, is at
    // the centre of the screen.
    camera->transform()->SetPosition({0, 10, 0});
    camera->transform()->SetEulerAngles({90, 0, 0});
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(width);
        // The size is set before the frame is fed, as the floor point is turned into a pixel at
        // that moment. The same player serves both sizes, so feeding a frame does not use it up.
        engine::Screen::SetSize(width, height);
        PlayFrame(player, 1);
        const engine::Vector3 pressed = engine::Input::mousePosition();
        // The script's two numbers are the floor point's x and z, with y 0.
        const engine::Vector3 expected = camera->WorldToScreenPoint({2, 0, -3});
        EXPECT_EQ(pressed, engine::Vector3(expected.x, expected.y, 0));
        PlayFrame(player, 2);
        const engine::Vector3 centre = engine::Input::mousePosition();
        EXPECT_NEAR(centre.x, width / 2.0f, 0.01f);
        EXPECT_NEAR(centre.y, height / 2.0f, 0.01f);
        // Right and nearer the bottom of the screen than the centre.
        EXPECT_GT(pressed.x, centre.x);
        EXPECT_LT(pressed.y, centre.y);
        // The script has no release, so one is fed here; otherwise the second size would start
        // with the button still held.
        engine::Input::Feed(engine::PointerEvent::Up(engine::Vector2(0, 0)));
        engine::Input::Update();
    }
}

TEST_F(ScriptPlayerTest, AFloorEventWithoutAMainCameraIsSkippedWithAWarning) {
    const InputScript script = ParseScript("4 press 1 1\n");
    engine::LogCapture log;
    PlayFrame(ScriptPlayer(script), 4);
    // The event is dropped, not aimed somewhere else: no button goes down.
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Input script: frame 4 aims at the floor, but the scene has no "
                             "main camera"));
}

TEST_F(ScriptPlayerTest, WritesTheScreenshotsOfTheDrawnFrameOnly) {
    std::filesystem::create_directories(folder);
    const InputScript script = ParseScript(
        "4 down 1 1\n"
        "4 screenshot " +
        (folder / "a.png").string() +
        "\n"
        "4 screenshot " +
        (folder / "b.png").string() +
        "\n"
        "9 screenshot " +
        (folder / "later.png").string() + "\n");
    const ScriptPlayer player(script);
    PixelRenderer renderer;

    // True means that nothing failed, so a frame without screenshots gives it too.
    EXPECT_TRUE(player.Capture(3, renderer));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(player.Capture(4, renderer));
    EXPECT_TRUE(IsPng(folder / "a.png"));
    EXPECT_TRUE(IsPng(folder / "b.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "later.png"));
}

TEST_F(ScriptPlayerTest, AScreenshotThatCannotBeWrittenFailsTheFrameAndSaysSo) {
    // A file stands where the screenshot's folder should be.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "taken") << "not a folder";
    const std::filesystem::path blocked = folder / "taken" / "shot.png";
    const InputScript script =
        ParseScript("2 screenshot " + blocked.string() + "\n" + "3 screenshot " +
                    (folder / "headless.png").string() + "\n");
    const ScriptPlayer player(script);
    engine::LogCapture log;

    PixelRenderer renderer;
    EXPECT_FALSE(player.Capture(2, renderer));
    // The reason's wording differs between platforms, so it is taken from the standard library.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Screenshot: cannot write " + blocked.string() +
                                 ": cannot make its folder " + (folder / "taken").string() + ": " +
                                 std::make_error_code(std::errc::not_a_directory).message()))
        << log.Entries().front().message;

    engine::NullRenderer headless;
    // This screenshot's folder exists, so the missing pixels are the one reason to fail.
    EXPECT_FALSE(player.Capture(3, headless));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Screenshot: the renderer has no pixels to read"));
}

}  // namespace
