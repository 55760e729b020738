#include "app/CrashGuard.h"

#include "app/GameApp.h"

// A browser has no signals to catch: a fault there ends the module with the
// browser's own message in the console.
#if !defined(__EMSCRIPTEN__)
#include <signal.h>
#include <unistd.h>

#include <cstring>
#define KNOCK_HAS_SIGNALS 1
#endif

namespace app {

#if !defined(KNOCK_HAS_SIGNALS)

void InstallCrashGuard() {}

#else

namespace {

#if defined(KNOCK_SANITIZED)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

struct FatalSignal {
    int number;
    const char* message;  // written as it is: only async-signal-safe calls here
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGABRT, "knockabout: crashed: aborted (SIGABRT)\n"},
    {SIGSEGV, "knockabout: crashed: bad memory access (SIGSEGV)\n"},
    {SIGBUS, "knockabout: crashed: bad memory access (SIGBUS)\n"},
    {SIGFPE, "knockabout: crashed: arithmetic fault (SIGFPE)\n"},
    {SIGILL, "knockabout: crashed: illegal instruction (SIGILL)\n"},
};

void OnFatalSignal(int number) {
    for (const FatalSignal& fatal : kFatalSignals) {
        if (fatal.number != number)
            continue;
        ssize_t ignored = write(STDERR_FILENO, fatal.message, std::strlen(fatal.message));
        (void)ignored;
    }
    // _exit skips atexit handlers and static destructors, which could touch damaged state; unlike
    // exit, it may be called from a signal handler.
    _exit(kExitCrashed);
}

}  // namespace

void InstallCrashGuard() {
    // A stack overflow leaves no stack to run the handler on: give it its own.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : kFatalSignals) {
        if (kSanitized && fatal.number != SIGABRT)
            continue;
        sigaction(fatal.number, &action, nullptr);
    }
}

#endif

}  // namespace app
