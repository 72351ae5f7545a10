#pragma once
// The one place coroutine support is included from: libc++ 13 still ships it under experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro
{
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace engine::coro
#else
#include <experimental/coroutine>
// clang 14 warns at every co_await that the experimental names go away in 15, where <coroutine>
// takes over above; until then they are the only ones there are.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace engine::coro
{
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace engine::coro
#endif
