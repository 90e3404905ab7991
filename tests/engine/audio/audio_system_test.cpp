#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "tests/support/standard_world.h"
#include "tests/support/world_fixture.h"

namespace engine::test {
namespace {

using Event = NullAudioDevice::Event;
using Entry = NullAudioDevice::Entry;

class AudioSystemTest : public WorldFixture {
protected:
    AudioSystemTest() { RegisterAudioTypes(); }

    // A one-shot of about `seconds`, or a loop.
    AudioClip* MakeClip(const std::string& name, float seconds = 0.5f, bool loop = false) {
        AudioClip* clip = SceneObject::Create(name)->AddComponent<AudioClip>();
        clip->hold = seconds - clip->release;
        clip->loop = loop;
        if (loop) {
            clip->hold = seconds;
        }
        return clip;
    }

    AudioSource* MakeSource(AudioClip* clip, bool loop = false, bool playOnAwake = false) {
        SceneObject* object = SceneObject::Create("speaker");
        object->SetActive(false);
        AudioSource* source = object->AddComponent<AudioSource>();
        source->clip = clip;
        source->loop = loop;
        source->playOnAwake = playOnAwake;
        object->SetActive(true);
        return source;
    }

    AudioSystem& audio() { return world.State<AudioSystem>(); }
    const std::vector<Entry>& played() { return audio().nullDevice()->log(); }
};

TEST_F(AudioSystemTest, TheNullDeviceLogsWhichClipStartedAndStoppedAtWhichFrame) {
    AudioSource* shot = MakeSource(MakeClip("shot", 0.5f));
    AudioSource* hum = MakeSource(MakeClip("hum", 1.0f, true), true, true);
    StepFrames(3);
    shot->Play();
    StepFrames(2);
    shot->Stop();
    shot->Play();
    StepFrames(60);
    hum->sceneObject()->SetActive(false);
    EXPECT_EQ(played(), (std::vector<Entry>{{Event::Start, "hum", 0},
                                            {Event::Start, "shot", 3},
                                            {Event::Stop, "shot", 5},
                                            {Event::Start, "shot", 5},
                                            {Event::Stop, "hum", 65}}))
        << "a one-shot that plays to its end logs no stop";
    shot->Stop();
    EXPECT_EQ(played().size(), 5u) << "stopping a sound that has ended does nothing";
}

TEST_F(AudioSystemTest, AClipsLengthDecidesHowLongItsSourcePlays) {
    AudioClip* clip = MakeClip("beep", 0.25f);
    AudioSource* source = MakeSource(clip);
    source->length = 5.0f;
    source->Play();
    EXPECT_FLOAT_EQ(source->duration(), clip->length());
    StepSeconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSystemTest, ANewVoiceBeyondTheLimitTakesTheOldestOneShotsPlace) {
    AudioClip* hum = MakeClip("hum", 1.0f, true);
    MakeSource(hum, true, true);
    std::vector<AudioSource*> shots;
    for (int i = 0; i < AudioSystem::kVoiceLimit; ++i) {
        shots.push_back(MakeSource(MakeClip("shot" + std::to_string(i), 2.0f)));
        shots.back()->Play();
        StepFrames(1);
    }
    // The loop is the oldest voice, but one-shots go first.
    EXPECT_EQ(audio().voiceCount(), AudioSystem::kVoiceLimit);
    EXPECT_EQ(played().back(), (Entry{Event::Start, "shot11", 11}));
    EXPECT_EQ(played()[played().size() - 2], (Entry{Event::Stop, "shot0", 11}));
    EXPECT_EQ(audio().voiceCount(), AudioSystem::kVoiceLimit);
    shots[0]->Stop();
    EXPECT_EQ(played().back().clip, "shot11") << "a dropped voice is not stopped twice";
}

TEST_F(AudioSystemTest, WhenOnlyLoopsPlayTheOldestLoopMakesRoom) {
    for (int i = 0; i <= AudioSystem::kVoiceLimit; ++i) {
        MakeSource(MakeClip("loop" + std::to_string(i), 1.0f, true), true, true);
    }
    EXPECT_EQ(audio().voiceCount(), AudioSystem::kVoiceLimit);
    const Entry dropped{Event::Stop, "loop0", 0};
    EXPECT_EQ(played()[played().size() - 2], dropped);
}

TEST_F(AudioSystemTest, MutedNothingStartsAndUnmutingBringsBackTheLoopsThatStillPlay) {
    AudioClip* hum = MakeClip("hum", 1.0f, true);
    AudioSource* before = MakeSource(hum, true, true);
    audio().SetMuted(true);
    EXPECT_EQ(played().back(), (Entry{Event::Stop, "hum", 0}));
    const std::size_t logged = played().size();
    MakeSource(MakeClip("shot"))->Play();
    AudioSource* during = MakeSource(MakeClip("saw", 1.0f, true), true, true);
    StepFrames(2);
    EXPECT_EQ(played().size(), logged) << "muted, nothing starts";
    EXPECT_EQ(audio().voiceCount(), 0);

    before->Stop();
    audio().SetMuted(false);
    EXPECT_EQ(played().back(), (Entry{Event::Start, "saw", 2}));
    EXPECT_EQ(played().size(), logged + 1) << "a stopped loop and a muted one-shot stay silent";
    EXPECT_TRUE(during->isPlaying());
    EXPECT_EQ(audio().startedCount(), 2) << "the first hum, then the saw";
}

TEST_F(AudioSystemTest, TheMasterVolumeIsKeptWithinRangeAndReachesTheDevice) {
    audio().SetMasterVolume(1.5f);
    EXPECT_EQ(audio().masterVolume(), 1.0f);
    audio().SetMasterVolume(0.4f);
    EXPECT_EQ(audio().nullDevice()->masterGain(), 0.4f);
    audio().SetDevice(nullptr);
    EXPECT_EQ(audio().nullDevice()->masterGain(), 0.4f) << "a new device gets the volume";
}

TEST_F(AudioSystemTest, ALoopWhoseClipIsDestroyedStops) {
    AudioClip* hum = MakeClip("hum", 1.0f, true);
    MakeSource(hum, true, true);
    Object::Destroy(hum->sceneObject());
    StepFrames(1);
    EXPECT_EQ(audio().voiceCount(), 0);
    EXPECT_EQ(played().back(), (Entry{Event::Stop, "hum", 1}));
}

TEST(AudioSystemWorldsTest, EachWorldPlaysOnItsOwnDevice) {
    RegisterAudioTypes();
    StandardWorld first;
    AudioClip* clip = SceneObject::Create("shot")->AddComponent<AudioClip>();
    SceneObject* speaker = SceneObject::Create("speaker");
    speaker->SetActive(false);
    speaker->AddComponent<AudioSource>()->clip = clip;
    speaker->SetActive(true);
    StandardWorld second;
    second.MakeCurrent();
    EXPECT_TRUE(second.State<AudioSystem>().nullDevice()->log().empty());
    EXPECT_EQ(first.State<AudioSystem>().nullDevice()->Started(), std::vector<std::string>{"shot"});
}

}  // namespace
}  // namespace engine::test
