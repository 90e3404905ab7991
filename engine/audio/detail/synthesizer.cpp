/*
 * Turns a clip's settings into a finished buffer of samples. Render first fixes the length, then
 * fills it either as a loop that meets its own start or as notes laid one after another, and last
 * sets the overall level. Both paths blend an oscillator with optional noise and run the result
 * through a tone filter. Random numbers are seeded from the clip, so rendering it again draws the
 * same ones.
 */
#include "engine/audio/detail/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/audio/detail/envelope.h"
#include "engine/audio/detail/noise_source.h"
#include "engine/audio/detail/oscillator.h"
#include "engine/audio/detail/tone_filter.h"

namespace engine::detail {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
// Loops shorter than this would repeat too fast to hear as a sound.
constexpr int kShortestLoop = 64;
// The last bit of a one-shot clip fades whatever the filters left behind.
constexpr int kEdgeFade = static_cast<int>(0.002 * kRate);
// The highest frequency an oscillator is asked for, below the Nyquist limit.
constexpr double kHighest = 0.45 * kRate;

std::vector<AudioNote> NotesOf(const AudioClip& clip) {
    if (!clip.notes.empty()) {
        return clip.notes;
    }
    // A clip without notes is treated as a single one at its own pitch and full volume, so the
    // callers need no special case.
    return {AudioNote{0.0f, clip.hold, 1.0f}};
}

int Longest() {
    return static_cast<int>(AudioClip::kLongest * kRate);
}

double Increment(double frequency) {
    // The lower bound keeps each increment above zero, so the sum that RenderLoop divides by can't
    // be zero.
    return std::clamp(frequency, 1.0, kHighest) / kRate;
}

double Semitones(double semitones) {
    // Equal steps in semitones are equal ratios in frequency: 12 doubles it and -12 halves it.
    return std::exp2(semitones / 12.0);
}

std::uint32_t Seed(const AudioClip& clip, std::uint32_t salt) {
    // The product wraps as unsigned arithmetic. Salt 1 goes to the blended noise and salts from 2
    // up to the oscillators, so they start from different seeds.
    return static_cast<std::uint32_t>(clip.seed) * 2654435761u + salt;
}

double SmoothStep(double x) {
    return x * x * (3.0 - 2.0 * x);
}

}  // namespace

int Synthesizer::SampleCount(const AudioClip& clip) {
    if (clip.loop) {
        // A loop's length comes from `hold` alone; its notes and release play no part.
        return std::clamp(static_cast<int>(std::lround(clip.hold * kRate)), kShortestLoop,
                          Longest());
    }
    // Only the last note's release adds length, since earlier ones sound under the notes that
    // follow. Holds of 0.1 s and 0.2 s with a release of 0.3 s make 0.6 s. The minimum matches the
    // one Envelope applies, so that release fits.
    double seconds = std::max(static_cast<double>(clip.release), Envelope::kShortestRamp);
    for (const AudioNote& note : NotesOf(clip)) {
        seconds += note.hold;
    }
    return std::clamp(static_cast<int>(std::ceil(seconds * kRate)), 1, Longest());
}

std::vector<float> Synthesizer::Render(const AudioClip& clip) {
    const int count = SampleCount(clip);
    std::vector<float> samples = clip.loop ? RenderLoop(clip, count) : RenderNotes(clip, count);
    Finish(clip, samples);
    return samples;
}

std::vector<float> Synthesizer::RenderNotes(const AudioClip& clip, int count) {
    std::vector<float> samples(static_cast<std::size_t>(count), 0.0f);
    // One noise stream runs through all the notes, while each note gets an oscillator that starts
    // afresh.
    NoiseSource noise(Seed(clip, 1));
    double start = 0.0;
    std::uint32_t index = 0;
    for (const AudioNote& note : NotesOf(clip)) {
        Oscillator oscillator(clip.wave, clip.duty, Seed(clip, 2 + index++));
        const Envelope envelope(clip.attack, clip.decay, clip.sustain, note.hold, clip.release);
        const auto first = static_cast<int>(std::lround(start * kRate));
        // A note is cut at the end of the buffer. One that would begin beyond it gets a `last` no
        // greater than `first` and is skipped.
        const int last =
            std::min(count, first + static_cast<int>(std::ceil(envelope.length() * kRate)));
        for (int i = first; i < last; ++i) {
            // The slide and the envelope count from the note's start, but the vibrato counts from
            // the clip's, so its swing carries on across notes.
            const double time = (i - first) / kRate;
            const double vibrato =
                clip.vibrato * std::sin(2.0 * std::numbers::pi * clip.vibratoRate * (i / kRate));
            const double frequency =
                clip.pitch * Semitones(note.semitones + clip.pitchSlide * time + vibrato);
            float tone = oscillator.Next(Increment(frequency));
            if (clip.noise > 0.0f) {
                tone = (1.0f - clip.noise) * tone + clip.noise * noise.Next();
            }
            // Added rather than assigned, because the release of the note before may still be
            // sounding here.
            samples[static_cast<std::size_t>(i)] +=
                static_cast<float>(tone * envelope.At(time) * note.volume);
        }
        start += note.hold;
    }
    ToneFilter filter(clip.lowPass, clip.highPass, kRate);
    for (float& sample : samples) {
        sample = filter.Process(sample);
    }
    // Half the count keeps the two fades from overlapping. A single sample gives a fade of 0, so
    // the loop and its division are skipped.
    const int fade = std::min(kEdgeFade, count / 2);
    for (int i = 0; i < fade; ++i) {
        const auto gain = static_cast<float>(SmoothStep(static_cast<double>(i) / fade));
        samples[static_cast<std::size_t>(i)] *= gain;
        samples[static_cast<std::size_t>(count - 1 - i)] *= gain;
    }
    return samples;
}

// One cycle that joins its own start: the pitch and the vibrato go round a
// whole number of times, and the filter runs over the cycle once before the
// pass that is kept, so it enters the cycle in the state it leaves it.
std::vector<float> Synthesizer::RenderLoop(const AudioClip& clip, int count) {
    const double seconds = count / kRate;
    // Rounded to whole swings per loop, and at least one: 5 Hz over 0.5 s is 2.5 swings, which
    // becomes 3, or 6 Hz.
    const double vibratoRate = clip.vibratoRate > 0.0f
                                   ? std::max(1.0, std::round(clip.vibratoRate * seconds)) / seconds
                                   : 0.0;
    // The increments are stored first because the scale that corrects them depends on their sum.
    std::vector<double> increments(static_cast<std::size_t>(count));
    double cycles = 0.0;
    for (int i = 0; i < count; ++i) {
        const double vibrato =
            clip.vibrato * std::sin(2.0 * std::numbers::pi * vibratoRate * (i / kRate));
        increments[static_cast<std::size_t>(i)] = Increment(clip.pitch * Semitones(vibrato));
        cycles += increments[static_cast<std::size_t>(i)];
    }
    // Nudges the pitch so the phase ends where it began: 110.4 cycles become 110, a scale of about
    // 0.996. A loop holding less than one cycle is raised to one.
    const double scale = std::max(1.0, std::round(cycles)) / cycles;
    Oscillator oscillator(clip.wave, clip.duty, Seed(clip, 2));
    NoiseSource noise(Seed(clip, 1));
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float tone = oscillator.Next(increments[i] * scale);
        if (clip.noise > 0.0f) {
            tone = (1.0f - clip.noise) * tone + clip.noise * noise.Next();
        }
        samples[i] = tone;
    }
    ToneFilter filter(clip.lowPass, clip.highPass, kRate);
    for (const float sample : samples) {
        filter.Process(sample);
    }
    for (float& sample : samples) {
        sample = filter.Process(sample);
    }
    return samples;
}

// Scales to the clip's volume, and further down if the filters or
// overlapping notes took a peak past full scale.
void Synthesizer::Finish(const AudioClip& clip, std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // A peak of 2 at volume 0.5 gives a gain of 0.25, so the loudest sample lands on the volume.
    // Peaks of 1 or less aren't raised to full scale, and a silent buffer never divides by its
    // peak.
    const float gain = peak > 1.0f ? clip.volume / peak : clip.volume;
    for (float& sample : samples) {
        sample *= gain;
    }
}

}  // namespace engine::detail
