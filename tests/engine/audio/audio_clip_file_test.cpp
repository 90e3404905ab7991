/*
 * Checks how the scene loader resolves an audio clip that a scene names by asset path. The fixture
 * puts a room scene into an in-memory asset source, each test supplies the sound file or leaves it
 * out, and loading the room then pulls the sound in. Good input must give a source with a working
 * clip; bad input must give one error and no objects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "engine/data/loaded_scene.h"
#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "tests/support/world_fixture.h"

namespace engine::test {
namespace {

// The clip is named without the .json ending that its file has. The source's own length of 9 is
// there to differ from any length the clip gives.
constexpr const char* kRoom = R"({ "format": 1, "objects": [
    { "id": "speaker", "components": [
        { "type": "AudioSource", "clip": { "asset": "sounds/beep" }, "length": 9 } ] } ] })";

// `clipFields` is pasted in after a comma, so it must hold at least one field and no trailing
// comma.
std::string Sound(const std::string& clipFields) {
    return R"({ "format": 1, "objects": [ { "id": "beep", "name": "beep", "components": [
        { "type": "AudioClip", )" +
           clipFields + R"( } ] } ] })";
}

class AudioClipFileTest : public WorldFixture {
protected:
    AudioClipFileTest() {
        // The loader can only build AudioSource and AudioClip components once their types are
        // registered, so this comes before any test loads a scene.
        RegisterAudioTypes();
        assets.Set("scenes/room.json", kRoom);
    }

    MemoryAssetSource assets;
};

TEST_F(AudioClipFileTest, ASourceNamesItsClipByTheSoundFilesPath) {
    assets.Set("sounds/beep.json", Sound(R"("wave": "sine", "hold": 0.2, "release": 0.05)"));
    const std::optional<LoadedScene> loaded = SceneLoader(assets).Load("scenes/room.json");
    ASSERT_TRUE(loaded);
    const AudioSource* source = loaded->Find("speaker")->GetComponent<AudioSource>();
    ASSERT_NE(source->clip.Get(), nullptr);
    EXPECT_EQ(source->clip.Get()->wave, WaveShape::Sine);
    // A hold of 0.2 and a release of 0.05 add up to 0.25.
    EXPECT_NEAR(source->duration(), 0.25f, 1e-4f) << "the clip's length, not the source's";
    // Loading the room is enough to start the sound, exactly once, and the device lists it by the
    // clip's name.
    EXPECT_EQ(world.State<AudioSystem>().nullDevice()->Started(), std::vector<std::string>{"beep"});
}

TEST_F(AudioClipFileTest, AMissingOrBrokenClipIsOneErrorNamingWhereAndNothingLoads) {
    struct Case {
        const char* what;
        std::optional<std::string> sound;
        std::string error;
    };
    // A missing sound is blamed on the field in the room that asks for it; a faulty one is blamed
    // on the field in the sound file.
    const Case cases[] = {
        {"missing", std::nullopt,
         "scenes/room.json: object \"speaker\", component \"AudioSource\", field \"clip\": "},
        {"an unknown wave", Sound(R"("wave": "squar")"),
         "sounds/beep.json: object \"beep\", component \"AudioClip\", field \"wave\": expected "
         "one of square, saw, sine, noise, triangle"},
        {"a pitch out of range", Sound(R"("pitch": 0)"),
         "sounds/beep.json: object \"beep\", component \"AudioClip\", field \"pitch\": expected a "
         "value from 20 to 12000, found 0"},
        {"a note of the wrong kind", Sound(R"("notes": [ { "semitones": "up" } ])"),
         "sounds/beep.json: object \"beep\", component \"AudioClip\", field "
         "\"notes[0].semitones\": expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy holding only the room, so no case sees the sound of the one before.
        MemoryAssetSource files = assets;
        if (c.sound) {
            files.Set("sounds/beep.json", *c.sound);
        }
        log.Clear();
        EXPECT_FALSE(SceneLoader(files).Load("scenes/room.json"));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        // A match at position 0 means the message starts with the expected text; whatever follows
        // it is left open.
        EXPECT_EQ(log.Entries()[0].message.rfind(c.error, 0), 0u) << log.Entries()[0].message;
        // The room itself is valid, yet its speaker must not stay behind in the world when the
        // clip fails.
        EXPECT_EQ(world.FindObject("speaker"), nullptr);
    }
}

}  // namespace
}  // namespace engine::test
