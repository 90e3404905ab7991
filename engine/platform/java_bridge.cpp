/*
 * Keeps the installed bridge and a count of installations, falling back to a desktop bridge made
 * on first use.
 */
#include "engine/platform/java_bridge.h"

#include "engine/platform/desktop_java_bridge.h"

namespace engine {
namespace {

DesktopJavaBridge& Desktop() {
    static DesktopJavaBridge bridge;
    return bridge;
}

JavaBridge* installed = nullptr;
std::uint64_t generation = 0;

}  // namespace

JavaBridge& JavaBridge::Current() {
    return installed != nullptr ? *installed : Desktop();
}

JavaBridge* JavaBridge::SetCurrent(JavaBridge* bridge) {
    JavaBridge* previous = installed;
    installed = bridge;
    // Counts even when the same bridge is installed again, so kept answers are then asked for
    // anew.
    ++generation;
    return previous;
}

std::uint64_t JavaBridge::Generation() {
    return generation;
}

}  // namespace engine
