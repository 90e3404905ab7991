// Writes every clip under assets/sounds/ as a WAV file, for listening to the
// sounds and looking at them in a sound editor, and prints each one's length,
// peak and loudness:
//
//   build/dev/tests/engine/audio/render_sounds OUT_DIR

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_types.h"
#include "engine/data/directory_asset_source.h"
#include "engine/scene/world.h"
#include "tests/engine/audio/sound_files.h"

namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

bool WriteWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, engine::AudioClip::kSampleRate, 4);
    Put(out, engine::AudioClip::kSampleRate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const float sample : samples) {
        Put(out,
            static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767.0f))),
            2);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_sounds OUT_DIR\n");
        return 2;
    }
    engine::RegisterAudioTypes();
    engine::World world;
    const engine::DirectoryAssetSource assets(engine::test::ProjectAssets());
    int failed = 0;
    for (const std::string& sound : engine::test::ShippedSounds()) {
        const engine::AudioClip* clip = engine::test::LoadClip(assets, sound);
        if (clip == nullptr) {
            ++failed;
            continue;
        }
        const std::vector<float>& samples = *clip->samples();
        float peak = 0.0f;
        double energy = 0.0;
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += static_cast<double>(sample) * sample;
        }
        const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
        const std::string file = std::string(argv[1]) + "/" + clip->name() + ".wav";
        if (!WriteWav(file, samples)) {
            std::fprintf(stderr, "render_sounds: cannot write %s\n", file.c_str());
            ++failed;
            continue;
        }
        std::printf("%-16s %6.3f s  peak %5.3f  rms %6.1f dB%s\n", clip->name().c_str(),
                    clip->length(), peak, 20.0 * std::log10(rms), clip->loop ? "  loop" : "");
    }
    return failed == 0 ? 0 : 1;
}
