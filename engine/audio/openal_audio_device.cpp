/*
 * Streams mixed sound through a fixed set of buffers that circulate on one OpenAL source. Create
 * fills and queues them all, starts the source and then the timer, whose Pump takes back played
 * buffers and has Queue mix, convert and requeue each. Start, Stop and SetMasterGain only change
 * the mixer, so they are heard from the next block mixed. The mutex guards the mixer between those
 * calls and Pump.
 */
#include "engine/audio/openal_audio_device.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/detail/openal_output.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// What is queued ahead is the delay between a play and its sound. The page's
// timer runs less evenly than a thread, so the browser keeps more ahead.
#ifdef __EMSCRIPTEN__
constexpr int kBlockSamples = 1024;
constexpr int kBufferCount = 4;
constexpr int kPumpMilliseconds = 10;
#else
constexpr int kBlockSamples = 512;
constexpr int kBufferCount = 4;
constexpr int kPumpMilliseconds = 4;
#endif

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Create() {
    if (!detail::OpenAlOutput::Open()) {
        return nullptr;
    }
    // Clears an error left by an earlier call, since OpenAL holds it until it is read.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    std::vector<ALuint> buffers(kBufferCount);
    if (alGetError() == AL_NO_ERROR) {
        alGenBuffers(kBufferCount, buffers.data());
    }
    if (alGetError() != AL_NO_ERROR) {
        Log::Info(
            "Audio: the sound device has no room for another stream; this world plays silently");
        if (alIsSource(source) == AL_TRUE) {
            alDeleteSources(1, &source);
        }
        return nullptr;
    }
    std::unique_ptr<OpenAlAudioDevice> device(
        new OpenAlAudioDevice(source, std::vector<unsigned>(buffers.begin(), buffers.end())));
    // The timer does not exist yet, so Queue can use the mixer here without the lock.
    for (const unsigned buffer : device->buffers_) {
        device->Queue(buffer);
    }
    alSourcePlay(source);
    // The device lives on the heap, so this pointer stays good when the unique_ptr is moved to the
    // caller.
    OpenAlAudioDevice* pumped = device.get();
    device->timer_ =
        std::make_unique<detail::PumpTimer>([pumped] { pumped->Pump(); }, kPumpMilliseconds);
    return device;
}

OpenAlAudioDevice::OpenAlAudioDevice(unsigned source, std::vector<unsigned> buffers)
    : source_(source), buffers_(std::move(buffers)), block_(kBlockSamples), pcm_(kBlockSamples) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Pump uses the source and buffers, so the timer goes before them. The source is then stopped
    // and its queue detached, because OpenAL will not delete a buffer still attached to a source.
    timer_.reset();
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void OpenAlAudioDevice::Prepare(const AudioClip& clip) {
    clip.samples();
}

void OpenAlAudioDevice::Start(int voice, const AudioClip& clip, bool loop, float gain) {
    // Fetched before the lock is taken, so slow work here cannot hold up Pump.
    std::shared_ptr<const std::vector<float>> samples = clip.samples();
    const std::lock_guard lock(mutex_);
    mixer_.Start(voice, std::move(samples), loop, gain);
}

void OpenAlAudioDevice::Stop(int voice) {
    const std::lock_guard lock(mutex_);
    mixer_.Stop(voice);
}

void OpenAlAudioDevice::SetMasterGain(float gain) {
    const std::lock_guard lock(mutex_);
    mixer_.SetMasterGain(gain);
}

void OpenAlAudioDevice::Pump() {
    const std::lock_guard lock(mutex_);
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        // Only played buffers can be unqueued; they come off oldest first and rejoin at the end.
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    // A stream that ran dry (a stalled machine, a page in the background)
    // stops; it starts again from what is queued now.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
        alSourcePlay(source_);
    }
}

void OpenAlAudioDevice::Queue(unsigned buffer) {
    mixer_.Render(block_);
    std::transform(block_.begin(), block_.end(), pcm_.begin(), [](float sample) {
        // Scales -1 to 1 onto 16 bits: 0.5 gives 16383.5, rounded to 16384.
        return static_cast<std::int16_t>(std::lround(sample * 32767.0f));
    });
    alBufferData(buffer, AL_FORMAT_MONO16, pcm_.data(),
                 static_cast<ALsizei>(pcm_.size() * sizeof(std::int16_t)), AudioClip::kSampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

}  // namespace engine
