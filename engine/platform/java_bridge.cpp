#include "engine/platform/java_bridge.h"

#include <atomic>

#include "engine/platform/desktop_java_bridge.h"
#include "engine/platform/platform_context.h"

namespace engine {
namespace {

// Stateless, so every run may answer through the same one.
DesktopJavaBridge& Desktop() {
    static DesktopJavaBridge bridge;
    return bridge;
}

// Stamps each installation in any run, so an answer kept from one bridge is
// never taken for another run's, nor for the next bridge of the same run.
std::uint64_t NextGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

JavaBridge& JavaBridge::Current() {
    const PlatformContext* context = PlatformContext::TryCurrent();
    return context != nullptr && context->bridge_ != nullptr ? *context->bridge_ : Desktop();
}

JavaBridge* JavaBridge::SetCurrent(JavaBridge* bridge) {
    PlatformContext& context = PlatformContext::Current();
    JavaBridge* previous = context.bridge_;
    context.bridge_ = bridge;
    context.bridgeGeneration_ = NextGeneration();
    return previous;
}

std::uint64_t JavaBridge::Generation() {
    const PlatformContext* context = PlatformContext::TryCurrent();
    return context != nullptr ? context->bridgeGeneration_ : 0;
}

}  // namespace engine
