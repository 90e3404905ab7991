#include "engine/audio/detail/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/platform/log.h"

namespace engine::detail {
namespace {

struct Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    Output() {
        device = alcOpenDevice(nullptr);
        if (device != nullptr) {
            context = alcCreateContext(device, nullptr);
        }
        if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
            Log::Info("Audio: no sound device could be opened; the game plays silently");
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
