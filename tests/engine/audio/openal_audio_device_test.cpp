#include "engine/audio/openal_audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "engine/platform/log_capture.h"
#include "engine/scene/scene_object.h"
#include "tests/support/standard_world.h"

namespace engine::test {
namespace {

// OpenAL is opened once a process, so each case runs in a child process of
// its own, told by OpenAL Soft's environment where its output goes.
class OpenAlAudioDeviceTest : public ::testing::Test {
protected:
    OpenAlAudioDeviceTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Both exit with 0 when the device behaved.
[[noreturn]] void OpenWithoutASoundDevice() {
    setenv("ALSOFT_DRIVERS", "none", 1);
    const LogCapture log;
    const bool none = !OpenAlAudioDevice::Create() && !OpenAlAudioDevice::Create();
    const std::vector<LogEntry> told = {
        {LogLevel::Info, "Audio: no sound device; the game plays silently"}};
    std::exit(none && log.Entries() == told ? 0 : 1);
}

[[noreturn]] void PlayAToneAndStopIt(const std::filesystem::path& configuration) {
    setenv("ALSOFT_CONF", configuration.c_str(), 1);
    RegisterAudioTypes();
    {
        StandardWorld world;
        std::unique_ptr<OpenAlAudioDevice> device = OpenAlAudioDevice::Create();
        if (!device) {
            std::exit(2);
        }
        world.State<AudioSystem>().SetDevice(std::move(device));
        AudioClip* clip = SceneObject::Create("tone")->AddComponent<AudioClip>();
        clip->wave = WaveShape::Sine;
        clip->loop = true;
        clip->volume = 0.8f;
        SceneObject* speaker = SceneObject::Create("speaker");
        speaker->SetActive(false);
        AudioSource* source = speaker->AddComponent<AudioSource>();
        source->clip = clip;
        source->loop = true;
        speaker->SetActive(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        source->Stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::exit(0);
}

TEST_F(OpenAlAudioDeviceTest, WithoutASoundDeviceAWorldPlaysSilentlyAfterOneInformationLine) {
    EXPECT_EXIT(OpenWithoutASoundDevice(), ::testing::ExitedWithCode(0), "");
}

// OpenAL Soft's wave writer stands in for a sound card: what the device
// streams ends up in a file.
TEST_F(OpenAlAudioDeviceTest, AVoiceIsHeardAndStartsAndStopsWithoutAClick) {
    // The child runs this test again from its start: it takes the parent's
    // folder from the environment.
    const char* parents = std::getenv("OPENAL_DEVICE_TEST_FOLDER");
    const std::filesystem::path folder =
        parents != nullptr ? std::filesystem::path(parents)
                           : std::filesystem::temp_directory_path() /
                                 ("openal_device_test_" + std::to_string(::getpid()));
    setenv("OPENAL_DEVICE_TEST_FOLDER", folder.c_str(), 1);
    std::filesystem::create_directories(folder);
    const std::filesystem::path output = folder / "out.wav";
    std::ofstream(folder / "alsoft.conf") << "[general]\ndrivers = wave\nchannels = mono\n"
                                          << "sample-type = int16\nfrequency = 44100\n"
                                          << "[wave]\nfile = " << output.string() << "\n";
    EXPECT_EXIT(PlayAToneAndStopIt(folder / "alsoft.conf"), ::testing::ExitedWithCode(0), "");
    std::ifstream file(output, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::size_t data = bytes.find("data");
    ASSERT_NE(data, std::string::npos);
    std::vector<float> samples;
    for (std::size_t at = data + 8; at + 1 < bytes.size(); at += 2) {
        const auto low = static_cast<std::uint8_t>(bytes[at]);
        const auto high = static_cast<std::uint8_t>(bytes[at + 1]);
        samples.push_back(static_cast<std::int16_t>(low | (high << 8)) / 32768.0f);
    }
    std::filesystem::remove_all(folder);
    ASSERT_GT(samples.size(), 44100u / 4);
    float peak = 0.0f;
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_GT(peak, 0.7f) << "the tone is heard";
    // A 440 Hz sine at 0.8 moves at most 0.05 a sample; a start or stop
    // without its fade would jump by up to 0.8.
    EXPECT_LT(largestStep, 0.06f);
    EXPECT_LT(std::abs(samples.back()), 0.01f) << "the stream ends in silence";
}

}  // namespace
}  // namespace engine::test
