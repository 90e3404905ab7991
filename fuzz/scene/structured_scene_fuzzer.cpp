// libFuzzer over scene bundles, structure-aware: inputs start from the
// shipped levels and prefabs (and from generated scenes), and each mutation
// is a change a scene file can carry, made by SceneMutator, so many inputs
// stay type-correct scenes that load and what the fuzzer explores is what
// the loaded values do to the engine and the game rather than how the reader
// refuses bad text. Each input is loaded among the shipped assets and
// stepped a few frames; a crash or sanitizer report is a finding.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/scene/scene_generator.h"
#include "fuzz/scene/scene_mutator.h"
#include "fuzz/scene/scene_run.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

const engine::fuzz::SceneRun& Run() {
    static const engine::fuzz::SceneRun run(ASSETS_DIR);
    return run;
}

const engine::fuzz::SceneMutator& Mutator() {
    static const engine::fuzz::SceneGenerator generator(Run().prefabs());
    static const engine::fuzz::SceneMutator mutator(generator, LLVMFuzzerMutate);
    return mutator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run().Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    const std::string mutated = Mutator().Mutate(
        std::string_view(reinterpret_cast<const char*>(data), size), seed, maxSize);
    std::memcpy(data, mutated.data(), mutated.size());
    return mutated.size();
}
