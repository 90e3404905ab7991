#pragma once

#include <cstdint>

#include "engine/platform/random_generator.h"

namespace engine {

class JavaBridge;

// What the platform services keep for one run: the shared random generator
// and the Java bridge installed for it. A world owns one and makes it current
// on its thread whenever it becomes current itself, so Random and JavaBridge
// act on the run whose code is running and two runs on two threads never
// share one. Code with no world (a tool, a test of the platform alone) makes
// a context of its own current with a Scope.
class PlatformContext {
public:
    // Makes a context current on the calling thread while it lives, then
    // puts back the one that was.
    class Scope {
    public:
        explicit Scope(PlatformContext& context) : previous_(SetCurrent(&context)) {}
        ~Scope() { SetCurrent(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PlatformContext* previous_;
    };

    PlatformContext() = default;
    PlatformContext(const PlatformContext&) = delete;
    PlatformContext& operator=(const PlatformContext&) = delete;

    // The calling thread's current context; asking with none is a
    // programming error.
    static PlatformContext& Current();
    static PlatformContext* TryCurrent();
    // Makes `context` current on the calling thread (nullptr for none) and
    // returns the one it replaces.
    static PlatformContext* SetCurrent(PlatformContext* context);

    RandomGenerator& random() { return random_; }

private:
    friend class JavaBridge;

    RandomGenerator random_{0};
    // Null while the run uses the desktop bridge.
    JavaBridge* bridge_ = nullptr;
    // The stamp of the last installation, 0 before the first.
    std::uint64_t bridgeGeneration_ = 0;
};

}  // namespace engine
