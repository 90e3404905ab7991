#include "engine/audio/detail/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine::detail {
namespace {

constexpr int kFade = Mixer::kFadeSamples;

std::shared_ptr<const std::vector<float>> Level(float level, int count) {
    return std::make_shared<const std::vector<float>>(static_cast<std::size_t>(count), level);
}

std::vector<float> Render(Mixer& mixer, int count) {
    std::vector<float> output(static_cast<std::size_t>(count));
    mixer.Render(output);
    return output;
}

float LargestStep(const std::vector<float>& samples, float before) {
    float largest = 0.0f;
    for (const float sample : samples) {
        largest = std::max(largest, std::abs(sample - before));
        before = sample;
    }
    return largest;
}

TEST(MixerTest, AVoiceFadesInThenPlaysItsClipThroughAndLeaves) {
    Mixer mixer;
    mixer.Start(1, Level(1.0f, 1000), false, 0.5f);
    const std::vector<float> out = Render(mixer, 1200);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_NEAR(out[kFade / 2], 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(out[kFade], 0.5f);
    EXPECT_FLOAT_EQ(out[999], 0.5f);
    EXPECT_EQ(out[1000], 0.0f);
    EXPECT_LE(LargestStep({out.begin(), out.begin() + 999}, 0.0f), 0.5f / kFade + 1e-6f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(MixerTest, AStoppedVoiceFadesOutFromWhereverItIs) {
    struct Case {
        const char* what;
        int playedBeforeStop;
    };
    for (const Case c : {Case{"playing on", 3 * kFade}, Case{"still fading in", kFade / 4}}) {
        Mixer mixer;
        mixer.Start(7, Level(0.8f, 10), true, 1.0f);
        const std::vector<float> before = Render(mixer, c.playedBeforeStop);
        mixer.Stop(7);
        const std::vector<float> after = Render(mixer, 2 * kFade);
        EXPECT_LE(LargestStep(after, before.back()), 0.8f / kFade + 1e-6f) << c.what;
        EXPECT_GT(after[0], 0.0f) << c.what;
        EXPECT_EQ(after[kFade], 0.0f) << c.what;
        EXPECT_EQ(mixer.voiceCount(), 0u) << c.what;
    }
}

TEST(MixerTest, StoppingAnUnknownVoiceChangesNothing) {
    Mixer mixer;
    mixer.Start(1, Level(0.5f, 10), true, 1.0f);
    Render(mixer, kFade);
    mixer.Stop(2);
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.5f);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(MixerTest, TheMasterGainGlidesAndTheSumStaysWithinFullScale) {
    Mixer mixer;
    for (int voice = 1; voice <= 4; ++voice) {
        mixer.Start(voice, Level(0.5f, 100), true, 1.0f);
    }
    const std::vector<float> loud = Render(mixer, 2 * kFade);
    EXPECT_FLOAT_EQ(loud.back(), 1.0f) << "four halves clamp at full scale";
    mixer.SetMasterGain(0.25f);
    const std::vector<float> quiet = Render(mixer, 2 * kFade);
    EXPECT_LE(LargestStep(quiet, loud.back()), 2.0f / kFade + 1e-6f);
    EXPECT_FLOAT_EQ(quiet.back(), 0.5f);
}

}  // namespace
}  // namespace engine::detail
