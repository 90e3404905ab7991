#pragma once

namespace engine::test {

// Mesa's GL drivers keep some allocations past their own unloading, and
// once unloaded their frames cannot be named, so no suppression can single
// them out. While one of these lives, the leak checker ignores what this
// thread allocates; a test holds one only around GL context and driver work.
class IgnoreGlDriverLeaks {
public:
    IgnoreGlDriverLeaks();
    // Out of line: the sanitizer build's turns leak checking back on here.
    ~IgnoreGlDriverLeaks();  // NOLINT(performance-trivially-destructible)
    IgnoreGlDriverLeaks(const IgnoreGlDriverLeaks&) = delete;
    IgnoreGlDriverLeaks& operator=(const IgnoreGlDriverLeaks&) = delete;
};

}  // namespace engine::test
