#pragma once

// The C++20 library pieces that not every standard library the game is built
// with has, behind names of our own. libc++ (clang's, and so emscripten's and
// the Android NDK's) in the versions here keeps the coroutine types in
// <experimental/coroutine>, and lacks std::bit_cast and the floating-point
// std::to_chars and std::from_chars. Where the library has them, these names
// are the library's; elsewhere the fallbacks below give the same texts.

#include <charconv>
#include <system_error>

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::compat {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::compat
#else
#include <experimental/coroutine>
namespace engine::compat {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::compat
#endif

namespace engine::compat {

template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

// The fallbacks, built everywhere so that their tests run against the
// library's own functions. The shortest text that reads back to the value,
// fixed or scientific, whichever is shorter (as std::to_chars(first, last, value)).
std::to_chars_result FallbackToChars(char* first, char* last, double value);
std::to_chars_result FallbackToChars(char* first, char* last, float value);
// As std::to_chars(first, last, value, std::chars_format::general, precision).
std::to_chars_result FallbackToChars(char* first, char* last, double value, int precision);
// As std::from_chars(first, last, value) with the general format: no leading
// space or '+', no hexadecimal.
std::from_chars_result FallbackFromChars(const char* first, const char* last, double& value);
std::from_chars_result FallbackFromChars(const char* first, const char* last, float& value);

#if defined(_LIBCPP_VERSION)
inline constexpr bool kLibraryHasFloatCharconv = false;
#else
inline constexpr bool kLibraryHasFloatCharconv = true;
#endif

template <typename Float>
std::to_chars_result ToChars(char* first, char* last, Float value) {
    if constexpr (kLibraryHasFloatCharconv) {
        return std::to_chars(first, last, value);
    } else {
        return FallbackToChars(first, last, value);
    }
}

template <typename Float>
std::to_chars_result ToChars(char* first, char* last, Float value, int precision) {
    if constexpr (kLibraryHasFloatCharconv) {
        return std::to_chars(first, last, value, std::chars_format::general, precision);
    } else {
        return FallbackToChars(first, last, static_cast<double>(value), precision);
    }
}

template <typename Float>
std::from_chars_result FromChars(const char* first, const char* last, Float& value) {
    if constexpr (kLibraryHasFloatCharconv) {
        return std::from_chars(first, last, value);
    } else {
        return FallbackFromChars(first, last, value);
    }
}

}  // namespace engine::compat
