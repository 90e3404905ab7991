/*
 * Keeps one current-context pointer per thread, so a context set on one thread is not seen from
 * another.
 */
#include "engine/platform/platform_context.h"

#include <utility>

#include "engine/platform/assert.h"

namespace engine {
namespace {

thread_local PlatformContext* current = nullptr;

}  // namespace

PlatformContext& PlatformContext::Current() {
    // Checked only without NDEBUG; code that may run with no context, like JavaBridge::Current,
    // asks TryCurrent instead.
    ENGINE_ASSERT(current != nullptr,
                  "No platform context is current on this thread: create an engine::World (or "
                  "a PlatformContext::Scope) first");
    return *current;
}

PlatformContext* PlatformContext::TryCurrent() {
    return current;
}

PlatformContext* PlatformContext::SetCurrent(PlatformContext* context) {
    // Hands back the replaced pointer so the caller can restore it; null leaves this thread
    // without a context.
    return std::exchange(current, context);
}

}  // namespace engine
