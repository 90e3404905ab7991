/*
 * Gives a test its own platform context, with a chosen platform and Java bridge.
 */
#pragma once

#include "engine/platform/java_bridge.h"
#include "engine/platform/platform_context.h"
#include "engine/platform/runtime_platform.h"
#include "engine/platform/scripted_java_bridge.h"

namespace Norvale::Core::Runtime::Utils::test {

// Plays a run of its own as `platform` with `bridge` installed while it lives.
class JavaBridgeScope {
public:
    JavaBridgeScope(engine::JavaBridge& bridge, engine::RuntimePlatform platform)
        : platform_(engine::Application::SetPlatform(platform)) {
        engine::JavaBridge::SetCurrent(&bridge);
    }
    ~JavaBridgeScope() { engine::Application::SetPlatform(platform_); }
    JavaBridgeScope(const JavaBridgeScope&) = delete;
    JavaBridgeScope& operator=(const JavaBridgeScope&) = delete;

private:
    // Members are built in this order, so the new run is current before SetPlatform is called. The
    // destructor body runs before they go, so the platform is restored within that same run.
    engine::PlatformContext run_;
    engine::PlatformContext::Scope current_{run_};
    // Holds what SetPlatform returned, for the destructor to put back.
    engine::RuntimePlatform platform_;
};

}  // namespace Norvale::Core::Runtime::Utils::test
