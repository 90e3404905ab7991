/*
 * Swaps the process-wide platform and Java bridge for the lifetime of an object, so that a test
 * can run code as if on another platform.
 */
#pragma once

#include "engine/platform/java_bridge.h"
#include "engine/platform/runtime_platform.h"
#include "engine/platform/scripted_java_bridge.h"

namespace Norvale::Core::Runtime::Utils::test {

// Plays as `platform` with `bridge` installed while it lives.
class JavaBridgeScope {
public:
    // Both setters return the previous value, which the destructor puts back in reverse order.
    // Only a pointer to `bridge` is installed, so the bridge must outlive the scope.
    JavaBridgeScope(engine::JavaBridge& bridge, engine::RuntimePlatform platform)
        : platform_(engine::Application::SetPlatform(platform)),
          bridge_(engine::JavaBridge::SetCurrent(&bridge)) {}
    ~JavaBridgeScope() {
        engine::JavaBridge::SetCurrent(bridge_);
        engine::Application::SetPlatform(platform_);
    }
    // A copy would restore the old state a second time, possibly too early.
    JavaBridgeScope(const JavaBridgeScope&) = delete;
    JavaBridgeScope& operator=(const JavaBridgeScope&) = delete;

private:
    engine::RuntimePlatform platform_;
    engine::JavaBridge* bridge_;
};

}  // namespace Norvale::Core::Runtime::Utils::test
