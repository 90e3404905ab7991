#include "app/web/page_test_hooks.h"

#include <emscripten/emscripten.h>

#include "app/web/page_cone_timing.h"
#include "app/web/page_query.h"
#include "app/web/page_replay.h"

namespace {

EM_JS(void, CallOnStep, (int frame), {
    if (Module.onStep) {
        Module.onStep(frame);
    }
});

}  // namespace

void PageTestHooks::Install() {
    PageReplay::Install(PageQuery::Hold());
    PageConeTiming::Install();
}

bool PageTestHooks::MayStep(int frame) {
    return PageReplay::MayStep(frame);
}

void PageTestHooks::AfterStep(int frame) {
    CallOnStep(frame);
}
