#pragma once

#include <string_view>

namespace engine {

// Called when an engine invariant is broken. Logs the failure as an error and
// aborts; debug builds only, through ENGINE_ASSERT.
[[noreturn]] void AssertFailed(std::string_view expression, std::string_view message,
                               std::string_view file, int line);

}  // namespace engine

#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) ((void)0)
#else
#define ENGINE_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::engine::AssertFailed(#condition, (message), __FILE__, __LINE__))
#endif
