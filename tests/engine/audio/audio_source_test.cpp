/*
 * Checks when a sound source counts as playing, by stepping the fixture's clock and switching the
 * object that carries it on and off. Tests get their source from MakeSource, which ends by
 * activating the object, so a source with playOnAwake is already playing when it is returned.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine::test {
namespace {

class AudioSourceTest : public WorldFixture {
protected:
    AudioSource* MakeSource(float length, bool loop, bool playOnAwake) {
        SceneObject* object = SceneObject::Create("Speaker");
        // The object stays inactive while the fields are set, because activation is what acts on
        // playOnAwake; setting them on an active object would come too late.
        object->SetActive(false);
        AudioSource* source = object->AddComponent<AudioSource>();
        source->length = length;
        source->loop = loop;
        source->playOnAwake = playOnAwake;
        object->SetActive(true);
        return source;
    }
};

TEST_F(AudioSourceTest, AOneShotSoundEndsAfterItsLengthAndALoopPlaysOn) {
    AudioSource* shot = MakeSource(0.5f, false, true);
    AudioSource* loop = MakeSource(0.5f, true, true);
    EXPECT_TRUE(shot->isPlaying());
    StepSeconds(0.4f);
    EXPECT_TRUE(shot->isPlaying());
    // 0.4 and 0.2 seconds make 0.6, past the 0.5 second length, while the first step alone stayed
    // short of it.
    StepSeconds(0.2f);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(AudioSourceTest, ActivationPlaysWhenAskedAndDeactivationStops) {
    AudioSource* quiet = MakeSource(1.0f, false, false);
    EXPECT_FALSE(quiet->isPlaying());
    quiet->Play();
    EXPECT_TRUE(quiet->isPlaying());
    quiet->sceneObject()->SetActive(false);
    EXPECT_FALSE(quiet->isPlaying());

    AudioSource* eager = MakeSource(1.0f, false, true);
    // The sound must have ended by itself first, so that playing again can only come from the
    // reactivation.
    StepSeconds(1.5f);
    EXPECT_FALSE(eager->isPlaying());
    eager->sceneObject()->SetActive(false);
    eager->sceneObject()->SetActive(true);
    EXPECT_TRUE(eager->isPlaying()) << "a reused object plays its sound from the start";
}

}  // namespace
}  // namespace engine::test
