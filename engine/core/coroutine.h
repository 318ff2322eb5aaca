// The coroutine library names the sequences use, under one namespace on every toolchain: the
// desktop's standard library has them in <coroutine>, the web build's older one still keeps
// them in <experimental/coroutine>, namespace std::experimental.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
