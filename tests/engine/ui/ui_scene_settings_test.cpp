/*
 * Loads scenes from an in-memory asset source and checks how their font setting reaches the
 * world's font state and the meshes of their texts. Each test passes a piece of JSON to the
 * fixture, which writes it into a scene, stores that and runs the scene loader on it. Good
 * settings are judged by the font and the vertex count, bad ones by a failed load and the one
 * error it logs.
 */
#include "engine/ui/ui_scene_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/scene_font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace engine::test {
namespace {

// Reads the whole font in binary mode, so no byte is translated on the way. A file that can't be
// opened gives an empty string, not an error here.
std::string ShippedFontBytes() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    std::ifstream file(std::string(root != nullptr ? root : ".") + "/assets/fonts/DejaVuSans.ttf",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A scene of one text on an overlay canvas, with `font` as its font setting
// (left out when empty).
std::string TextScene(const std::string& font) {
    // The setting is pasted in as raw JSON, so a caller passes a string with its quotes, and can
    // pass another type too: "12" gives { "format": 1, "font": 12, "objects": ... }.
    return R"({ "format": 1, )" + (font.empty() ? "" : R"("font": )" + font + ", ") +
           R"("objects": [
             { "id": "canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ] },
             { "id": "label", "parent": "canvas", "components": [
               { "type": "RectTransform", "sizeDelta": [600, 100] },
               { "type": "Text", "text": "PLAY", "fontSize": 60 } ] } ] })";
}

class UiSceneSettingsTest : public UiFixture {
protected:
    // The component types are registered and the fonts stored before a test calls Load, because
    // the scene names both by text.
    UiSceneSettingsTest() {
        RegisterUiTypes();
        assets.Set("fonts/face.ttf", ShippedFontBytes());
        assets.Set("fonts/notes.txt", "not a font");
        const std::string font = ShippedFontBytes();
        // Its last table cut off, as a copy that stopped short leaves it.
        assets.Set("fonts/cut.ttf", font.substr(0, font.size() - 12));
    }

    // Each call overwrites the same scene path and loads into the same world, so a second call in
    // one test meets whatever state the first one left.
    std::optional<LoadedScene> Load(const std::string& font) {
        assets.Set("scenes/s.json", TextScene(font));
        return SceneLoader(assets).Load("scenes/s.json");
    }

    MemoryAssetSource assets;
};

TEST_F(UiSceneSettingsTest, TheSceneNamesTheFontItsTextsAreDrawnWith) {
    const std::optional<LoadedScene> loaded = Load(R"("fonts/face.ttf")");
    ASSERT_TRUE(loaded);
    ASSERT_NE(world.State<SceneFont>().font(), nullptr);
    Text* text = loaded->Find("label")->GetComponent<Text>();
    EXPECT_EQ(text->GetMesh().currentVertCount(), 16) << "four glyph quads";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(UiSceneSettingsTest, ASceneWithoutAFontDrawsNoTextAndForgetsTheLastScenesFont) {
    // This first load gives the world a font. Without it, the null font below would not show that
    // the second load cleared anything.
    ASSERT_TRUE(Load(R"("fonts/face.ttf")"));
    const std::optional<LoadedScene> loaded = Load("");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(world.State<SceneFont>().font(), nullptr);
    EXPECT_EQ(loaded->Find("label")->GetComponent<Text>()->GetMesh().currentVertCount(), 0);
}

TEST_F(UiSceneSettingsTest, ABadFontSettingLoadsNothingAndSaysWhatIsWrong) {
    const struct {
        const char* font;
        // Part of the expected message, found by substring, so the text around it may vary.
        const char* problem;
    } cases[] = {
        {"12", R"(field "font": expected the asset path of a font, found 12)"},
        {R"("/fonts/face.ttf")", R"(expected a path inside assets/, found the absolute path)"},
        {R"("fonts/gone.ttf")",
         R"(expected a font file of these assets, found "fonts/gone.ttf", which does not exist)"},
        {R"("fonts/notes.txt")",
         R"(expected a TrueType font, found "fonts/notes.txt", which is not one)"},
        {R"("fonts/cut.ttf")",
         R"(expected a TrueType font, found "fonts/cut.ttf", which is not one)"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count of one error below belongs to this load and not to
        // an earlier case.
        log.Clear();
        EXPECT_FALSE(Load(c.font)) << c.font;
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.font;
        EXPECT_NE(log.Entries().back().message.find(c.problem), std::string::npos)
            << log.Entries().back().message;
    }
}

}  // namespace
}  // namespace engine::test
