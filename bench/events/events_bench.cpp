// Raising an event through the bus against calling the same listeners by
// hand: through stored callables, as a hand-written dispatcher would, and
// directly, which the compiler may fold into the loop.

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <vector>

#include "core/events/event_manager.h"
#include "core/events/game_event.h"

namespace {

using Norvale::Core::Runtime::EventManager::EventManager;
using Norvale::Core::Runtime::EventManager::GameEvent;

// The event carries one small field, so the timings are mostly the cost of reaching the listeners.
struct Hit : GameEvent {
    int damage = 1;
};

struct Listener {
    int total = 0;
    void OnHit(const Hit& e) { total += e.damage; }
};

constexpr int kListeners = 10;

void BM_RaiseToTenListeners(benchmark::State& state) {
    EventManager bus;
    std::array<Listener, kListeners> listeners;
    for (Listener& listener : listeners) {
        // The member function is a template argument and only the listener is passed at run time.
        // Registration happens before the timed loop, so just the raising is measured.
        bus.AddListener(EventManager::EventDelegate<Hit>::Of<&Listener::OnHit>(listener));
    }
    Hit hit;
    for (auto _ : state) {
        bus.Raise(hit);
        // Makes the totals count as used, so the compiler cannot drop the additions.
        benchmark::DoNotOptimize(listeners);
    }
    // Counts listener calls, not raises: 1000 iterations give 10000 items, which makes the three
    // benchmarks comparable per call.
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_RaiseToTenListeners);

void BM_CallTenListenersStored(benchmark::State& state) {
    std::array<Listener, kListeners> listeners;
    std::vector<std::function<void(const Hit&)>> calls;
    calls.reserve(listeners.size());
    for (Listener& listener : listeners) {
        // Each callable holds a reference into the array, so the array must outlive the calls and
        // its elements must not move.
        calls.emplace_back([&listener](const Hit& e) { listener.OnHit(e); });
    }
    Hit hit;
    for (auto _ : state) {
        // The compiler must assume the event may have changed here, so it cannot treat the damage
        // as a constant 1.
        benchmark::DoNotOptimize(hit);
        for (const auto& call : calls) {
            call(hit);
        }
        benchmark::DoNotOptimize(listeners);
    }
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_CallTenListenersStored);

void BM_CallTenListenersDirectly(benchmark::State& state) {
    std::array<Listener, kListeners> listeners;
    Hit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hit);
        for (Listener& listener : listeners) {
            // The call's target is known at compile time, so it may be inlined; this gives the
            // floor the other two are measured against.
            listener.OnHit(hit);
        }
        benchmark::DoNotOptimize(listeners);
    }
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_CallTenListenersDirectly);

}  // namespace
