#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/process/process_manager.h"
#include "core/process/timed_process.h"

namespace {

using Norvale::Core::Runtime::Process::Process;
using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::TimedProcess;

constexpr float kFrame = 1.0f / 60.0f;
// Long enough that nothing ends while the benchmark runs.
constexpr float kForever = 1.0e9f;

// A timed process whose ending is up to the benchmark.
class Beat : public TimedProcess {
public:
    Beat() : TimedProcess(kForever) {}
    void TimeUpdated() override { benchmark::DoNotOptimize(t()); }
};

void BM_ManagerPass(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    ProcessManager manager;
    std::vector<std::shared_ptr<Beat>> launched;
    for (int i = 0; i < count; ++i) {
        launched.push_back(std::make_shared<Beat>());
        manager.LaunchProcess(launched.back());
    }
    for (auto _ : state) {
        manager.UpdateProcesses(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ManagerPass)->Arg(10'000);

// Peer: the same updates called straight from a list, with no manager.
void BM_DirectUpdates(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<Beat>> processes;
    for (int i = 0; i < count; ++i) {
        processes.push_back(std::make_shared<Beat>());
        processes.back()->Start();
    }
    for (auto _ : state) {
        for (const auto& process : processes) {
            process->Update(kFrame);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DirectUpdates)->Arg(10'000);

// Ends one process in a hundred each pass and launches it again right away,
// so every pass retires and starts a hundred of the ten thousand.
class Churn : public Process {
public:
    bool endNow = false;
    void Update(float dt) override {
        benchmark::DoNotOptimize(dt);
        if (endNow) {
            Terminate();
        }
    }
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override {}
};

void BM_ManagerPassWithChurn(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    ProcessManager manager;
    std::vector<std::shared_ptr<Churn>> launched;
    for (int i = 0; i < count; ++i) {
        launched.push_back(std::make_shared<Churn>());
        manager.LaunchProcess(launched.back());
    }
    // Made once and refilled every pass, so the timed loop allocates nothing
    // of its own and measures the manager.
    std::vector<std::size_t> ending(static_cast<std::size_t>(count / 100));
    std::size_t next = 0;
    for (auto _ : state) {
        for (std::size_t& index : ending) {
            index = next;
            launched[index]->endNow = true;
            next = (next + 97) % launched.size();
        }
        manager.UpdateProcesses(kFrame);
        for (const std::size_t index : ending) {
            launched[index]->endNow = false;
            manager.LaunchProcess(launched[index]);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ManagerPassWithChurn)->Arg(10'000);

}  // namespace
