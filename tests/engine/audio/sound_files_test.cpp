#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"
#include "engine/data/directory_asset_source.h"
#include "tests/engine/audio/sound_files.h"
#include "tests/support/world_fixture.h"

namespace engine::test {
namespace {

// A sound that starts or ends further from silence than this, or moves by
// more than kClickStep from one sample to the next in its first or last
// millisecond, clicks.
constexpr float kEdgeLevel = 0.01f;
constexpr float kClickStep = 0.2f;
constexpr int kEdgeSamples = AudioClip::kSampleRate / 1000;

float LargestStep(std::span<const float> samples) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

class SoundFilesTest : public WorldFixture {
protected:
    SoundFilesTest() { RegisterAudioTypes(); }

    const DirectoryAssetSource assets{ProjectAssets()};
};

TEST_F(SoundFilesTest, TheGameHasASoundForEachOfItsMoments) {
    EXPECT_THAT(
        ShippedSounds(),
        ::testing::IsSupersetOf(
            {"sounds/alert_sting", "sounds/button", "sounds/door", "sounds/footstep", "sounds/hit",
             "sounds/laser_hum", "sounds/laser_kill", "sounds/lose_sting", "sounds/route_press",
             "sounds/route_release", "sounds/safe_opening", "sounds/saw_running", "sounds/shot",
             "sounds/spikes_rising", "sounds/ui_tap", "sounds/win_jingle"}));
}

TEST_F(SoundFilesTest, EverySoundRendersWithinFullScaleAndWithoutAClick) {
    for (const std::string& sound : ShippedSounds()) {
        SCOPED_TRACE(sound);
        const AudioClip* clip = LoadClip(assets, sound);
        ASSERT_NE(clip, nullptr);
        // The null device's log names a clip by its object.
        EXPECT_EQ("sounds/" + clip->name(), sound);
        const std::vector<float>& samples = *clip->samples();
        ASSERT_EQ(static_cast<int>(samples.size()), clip->sampleCount());
        ASSERT_GT(samples.size(), static_cast<std::size_t>(4 * kEdgeSamples));
        const auto peak =
            std::abs(*std::max_element(samples.begin(), samples.end(),
                                       [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.05f) << "too quiet to hear";
        const std::span<const float> all(samples);
        if (clip->loop) {
            // Played round and round, the last sample leads into the first.
            EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(all));
            continue;
        }
        EXPECT_LE(std::abs(samples.front()), kEdgeLevel);
        EXPECT_LE(std::abs(samples.back()), kEdgeLevel);
        EXPECT_LE(LargestStep(all.first(kEdgeSamples)), kClickStep);
        EXPECT_LE(LargestStep(all.last(kEdgeSamples)), kClickStep);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine::test
