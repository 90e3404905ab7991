/*
 * Switches LeakSanitizer off for the current thread on construction and back on at destruction; in
 * builds without the address sanitizer both do nothing.
 */
#include "tests/engine/render/gl_driver_leaks.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::test {

#if defined(__SANITIZE_ADDRESS__)
IgnoreGlDriverLeaks::IgnoreGlDriverLeaks() {
    __lsan_disable();
}
IgnoreGlDriverLeaks::~IgnoreGlDriverLeaks() {
    __lsan_enable();
}
#else
IgnoreGlDriverLeaks::IgnoreGlDriverLeaks() = default;
IgnoreGlDriverLeaks::~IgnoreGlDriverLeaks() = default;
#endif

}  // namespace engine::test
