#pragma once

namespace engine {

// Whether the platform can start a thread. A browser build without worker
// threads cannot: there the few jobs that would run beside the main thread
// (the store's writes, the sound synthesis) run on it instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace engine
