/*
 * Joins the browser tests' hooks behind one class: installing sets up the replay hold, cone timing
 * and sound count, and the per-step calls pass the frame to the replay or to the page.
 */
#include "app/web/page_test_hooks.h"

#include <emscripten/emscripten.h>

#include "app/web/page_cone_timing.h"
#include "app/web/page_query.h"
#include "app/web/page_replay.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace {

// The callback is looked up at each step, so a test may set, replace or remove it while the game
// runs.
EM_JS(void, CallOnStep, (int frame), {
    if (Module.onStep) {
        Module.onStep(frame);
    }
});

EM_JS(void, InstallSoundCount, (), {
    Module.soundsStarted = function() {
        return Module._PageSoundsStarted();
    };
});

}  // namespace

extern "C" {

// How many sounds the game has started on the page's audio device.
EMSCRIPTEN_KEEPALIVE int PageSoundsStarted() {
    // Read from the current world at the time of the call, so a world must exist by then.
    return engine::World::Current().State<engine::AudioSystem>().startedCount();
}

}  // extern "C"

void PageTestHooks::Install() {
    PageReplay::Install(PageQuery::Hold());
    PageConeTiming::Install();
    InstallSoundCount();
}

bool PageTestHooks::MayStep(int frame) {
    return PageReplay::MayStep(frame);
}

void PageTestHooks::AfterStep(int frame) {
    CallOnStep(frame);
}
