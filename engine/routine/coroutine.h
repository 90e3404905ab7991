#pragma once

// The coroutine types under their standard names. Some toolchains' standard
// libraries (the one the web build uses) still ship them only as the
// experimental header; the compiler then finds them through these names.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
