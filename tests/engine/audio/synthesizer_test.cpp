#include "engine/audio/detail/synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine::test {
namespace {

constexpr int kRate = AudioClip::kSampleRate;

float LargestStep(std::span<const float> samples) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

// Cycles a second, from the upward zero crossings between `from` and `to` seconds.
double MeasuredPitch(const std::vector<float>& samples, double from, double to) {
    int crossings = 0;
    const auto first = static_cast<std::size_t>(from * kRate);
    const auto last = static_cast<std::size_t>(to * kRate);
    for (std::size_t i = first + 1; i < last; ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            ++crossings;
        }
    }
    return crossings / (to - from);
}

class SynthesizerTest : public WorldFixture {
protected:
    SynthesizerTest() { RegisterAudioTypes(); }

    AudioClip& MakeClip() { return *SceneObject::Create("clip")->AddComponent<AudioClip>(); }
};

TEST_F(SynthesizerTest, TheSameParametersMakeTheSameSamplesAndTheSeedChangesTheNoise) {
    AudioClip& first = MakeClip();
    AudioClip& again = MakeClip();
    AudioClip& reseeded = MakeClip();
    for (AudioClip* clip : {&first, &again, &reseeded}) {
        clip->wave = WaveShape::Noise;
        clip->noise = 0.3f;
        clip->pitchSlide = -20.0f;
        clip->lowPass = 3000.0f;
    }
    reseeded.seed = 2;
    EXPECT_EQ(*first.samples(), *again.samples());
    EXPECT_NE(*first.samples(), *reseeded.samples());
}

TEST_F(SynthesizerTest, AClipLastsItsNotesHoldsAndOneRelease) {
    struct Case {
        std::vector<AudioNote> notes;
        float hold;
        float release;
        bool loop;
        double seconds;
    };
    const Case cases[] = {
        {{}, 0.1f, 0.1f, false, 0.2},
        {{{0, 0.1f, 1}, {4, 0.1f, 1}, {7, 0.3f, 1}}, 9.0f, 0.2f, false, 0.7},
        {{}, 0.1f, 0.0f, false, 0.1 + 0.003},
        {{}, 0.5f, 2.0f, true, 0.5},
        {std::vector<AudioNote>(8, {0, 10.0f, 1}), 0.1f, 0.1f, false, AudioClip::kLongest},
    };
    for (const Case& c : cases) {
        AudioClip& clip = MakeClip();
        clip.notes = c.notes;
        clip.hold = c.hold;
        clip.release = c.release;
        clip.loop = c.loop;
        EXPECT_NEAR(clip.length(), c.seconds, 2.0 / kRate) << c.seconds;
        if (c.seconds < 1.0) {
            EXPECT_EQ(static_cast<int>(clip.samples()->size()), clip.sampleCount());
        }
    }
}

TEST_F(SynthesizerTest, ANoteSoundsAtThePitchItsSemitonesGive) {
    struct Case {
        float pitch;
        float semitones;
        double expected;
    };
    for (const Case c :
         {Case{441.0f, 0.0f, 441.0}, Case{441.0f, 12.0f, 882.0}, Case{440.0f, -7.0f, 293.66}}) {
        AudioClip& clip = MakeClip();
        clip.wave = WaveShape::Sine;
        clip.pitch = c.pitch;
        clip.notes = {{c.semitones, 1.0f, 1.0f}};
        EXPECT_NEAR(MeasuredPitch(*clip.samples(), 0.2, 0.8), c.expected, 3.0) << c.semitones;
    }
    AudioClip& sliding = MakeClip();
    sliding.wave = WaveShape::Sine;
    sliding.pitch = 400.0f;
    sliding.pitchSlide = 12.0f;
    sliding.hold = 1.0f;
    EXPECT_NEAR(MeasuredPitch(*sliding.samples(), 0.0, 0.1), 400.0 * std::exp2(0.05 / 12), 20.0);
    EXPECT_NEAR(MeasuredPitch(*sliding.samples(), 0.9, 1.0), 400.0 * std::exp2(0.95), 20.0);
}

TEST_F(SynthesizerTest, ANoteWithNoRiseOrReleaseStillStartsAndEndsInSilence) {
    for (const WaveShape wave : {WaveShape::Square, WaveShape::Saw, WaveShape::Noise}) {
        AudioClip& clip = MakeClip();
        clip.wave = wave;
        clip.attack = 0.0f;
        clip.release = 0.0f;
        clip.sustain = 1.0f;
        clip.volume = 1.0f;
        const std::span<const float> samples(*clip.samples());
        EXPECT_EQ(samples.front(), 0.0f);
        EXPECT_EQ(samples.back(), 0.0f);
        EXPECT_LE(LargestStep(samples.first(kRate / 2000)), 0.2f) << static_cast<int>(wave);
        EXPECT_LE(LargestStep(samples.last(kRate / 2000)), 0.2f) << static_cast<int>(wave);
    }
}

TEST_F(SynthesizerTest, ALoopJoinsItsOwnStartWhateverItsPitchAndVibrato) {
    for (const WaveShape wave :
         {WaveShape::Square, WaveShape::Saw, WaveShape::Sine, WaveShape::Triangle}) {
        AudioClip& clip = MakeClip();
        clip.wave = wave;
        clip.loop = true;
        clip.pitch = 113.7f;
        clip.vibrato = 0.5f;
        clip.vibratoRate = 5.3f;
        clip.hold = 0.77f;
        clip.volume = 1.0f;
        // Unfiltered, so no filter smooths over a seam out of phase.
        const std::vector<float>& samples = *clip.samples();
        const float seam = std::abs(samples.front() - samples.back());
        EXPECT_LE(seam, LargestStep(samples) * 1.01f) << static_cast<int>(wave);
    }
}

TEST_F(SynthesizerTest, TheFiltersTakeAwayTheirSideOfTheSound) {
    const auto roughness = [this](float lowPass, float highPass) {
        AudioClip& clip = MakeClip();
        clip.wave = WaveShape::Noise;
        clip.pitch = 12000.0f;
        clip.lowPass = lowPass;
        clip.highPass = highPass;
        clip.hold = 0.5f;
        clip.sustain = 1.0f;
        const std::vector<float>& samples = *clip.samples();
        double steps = 0.0;
        double level = 0.0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            steps += std::abs(samples[i] - samples[i - 1]);
            level += std::abs(samples[i]);
        }
        return steps / level;
    };
    const double whole = roughness(0.0f, 0.0f);
    EXPECT_LT(roughness(400.0f, 0.0f), whole / 4.0) << "low-pass keeps the slow changes";
    EXPECT_GT(roughness(0.0f, 8000.0f), whole * 1.2) << "high-pass keeps the fast ones";
}

}  // namespace
}  // namespace engine::test
