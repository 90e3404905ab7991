/*
 * Holds one process-wide platform value that starts as the compile target and can be overridden at
 * run time.
 */
#include "engine/platform/runtime_platform.h"

#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine::Application {

namespace {

constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhone;
#else
    return RuntimePlatform::Desktop;
#endif
}

RuntimePlatform current = BuildPlatform();

}  // namespace

RuntimePlatform Platform() {
    return current;
}

RuntimePlatform SetPlatform(RuntimePlatform platform) {
    // Handing back the old value lets a caller restore it when done.
    return std::exchange(current, platform);
}

}  // namespace engine::Application
