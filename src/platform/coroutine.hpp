#pragma once

// Coroutine support under one name: the standard header where the library has it, the
// experimental one where only that exists (older libc++, as in the web build).
#if __has_include(<coroutine>)
#include <coroutine>
namespace vexa::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace vexa::coro
#else
#include <experimental/coroutine>
namespace vexa::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace vexa::coro
#endif
