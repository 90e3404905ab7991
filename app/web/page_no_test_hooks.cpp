// The page players load: none of the tests' hooks, so nothing of a test can
// hold the game or reach into it from the page.
#include "app/web/page_test_hooks.h"

void PageTestHooks::Install() {}

bool PageTestHooks::MayStep(int) {
    return true;
}

void PageTestHooks::AfterStep(int) {}
