#include <gtest/gtest.h>

namespace engine {
namespace {

// The sanitized build is the optimised one that keeps asserts on: a build
// change that brings NDEBUG back would silence every assert unnoticed.
TEST(BuildFlags, TheSanitizedBuildKeepsAssertionsOn) {
#if defined(KNOCK_SANITIZED) && defined(NDEBUG)
    FAIL() << "NDEBUG is defined in the sanitized build";
#elif !defined(KNOCK_SANITIZED)
    GTEST_SKIP() << "only the sanitized build promises assertions";
#endif
}

}  // namespace
}  // namespace engine
