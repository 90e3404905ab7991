#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/detail/mixer.h"
#include "engine/audio/detail/pump_timer.h"

namespace engine {

// Plays a world's voices through OpenAL (OpenAL Soft on the desktop, the
// browser's Web Audio under emscripten): they are mixed here and streamed to
// one source of the process's shared output, topped up by a timer of its own
// so the stream stays fed however long a frame takes. Each world that plays
// sound makes its own device.
class OpenAlAudioDevice : public AudioDevice {
public:
    // Null, after one information line, when the machine has no sound device:
    // the world then keeps its null device and plays silently.
    static std::unique_ptr<OpenAlAudioDevice> Create();
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    void Prepare(const AudioClip& clip) override;
    void Start(int voice, const AudioClip& clip, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetMasterGain(float gain) override;

private:
    OpenAlAudioDevice(unsigned source, std::vector<unsigned> buffers);
    // Refills every buffer the source has played and keeps it playing.
    void Pump();
    void Queue(unsigned buffer);

    std::mutex mutex_;
    detail::Mixer mixer_;
    unsigned source_;
    std::vector<unsigned> buffers_;
    std::vector<float> block_;
    std::vector<std::int16_t> pcm_;
    std::unique_ptr<detail::PumpTimer> timer_;
};

}  // namespace engine
