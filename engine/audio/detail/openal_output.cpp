#include "engine/audio/detail/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/log.h"

namespace engine::detail {
namespace {

// Whether the machine has anywhere to send sound. Asking OpenAL on a machine
// with none (a build server) makes its sound libraries print errors of their
// own, so a machine with no sound server, no sound card and no OpenAL
// configuration is not asked. The browser always has Web Audio.
bool MayHaveSound() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    for (const char* variable : {"ALSOFT_DRIVERS", "ALSOFT_CONF", "PULSE_SERVER"}) {
        if (std::getenv(variable) != nullptr) {
            return true;
        }
    }
    std::error_code error;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr &&
        std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", error)) {
        return true;
    }
    if (std::filesystem::exists("/dev/dsp", error)) {
        return true;
    }
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("pcm") && name.ends_with("p")) {
            return true;
        }
    }
    return false;
#endif
}

struct Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    Output() {
        if (MayHaveSound()) {
            device = alcOpenDevice(nullptr);
        }
        if (device != nullptr) {
            context = alcCreateContext(device, nullptr);
        }
        if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
            Log::Info("Audio: no sound device; the game plays silently");
            Close();
        }
    }
    ~Output() { Close(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Close() {
        if (context != nullptr) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
            context = nullptr;
        }
        if (device != nullptr) {
            alcCloseDevice(device);
            device = nullptr;
        }
    }
};

}  // namespace

bool OpenAlOutput::Open() {
    static Output output;
    return output.context != nullptr;
}

}  // namespace engine::detail
