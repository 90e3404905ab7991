#pragma once

#include <vector>

namespace engine {
class AudioClip;
}

namespace engine::detail {

// Turns a clip's parameters into its samples. The same parameters give the
// same samples on every run and platform; nothing here keeps state.
class Synthesizer {
public:
    static int SampleCount(const AudioClip& clip);
    static std::vector<float> Render(const AudioClip& clip);

private:
    static std::vector<float> RenderNotes(const AudioClip& clip, int count);
    static std::vector<float> RenderLoop(const AudioClip& clip, int count);
    static void Finish(const AudioClip& clip, std::vector<float>& samples);
};

}  // namespace engine::detail
