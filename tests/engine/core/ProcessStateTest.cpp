#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A holder that registers on its first use may be first used by another
// holder's reset: it is reset in the same call, after the older ones.
TEST(ProcessState, ResetsRunOldestFirstAndOneRegisteredDuringTheCallRunsToo) {
    static std::string order;
    order.clear();
    ProcessState::Register([] { order += "a"; });
    ProcessState::Register([] {
        order += "b";
        [[maybe_unused]] static const bool late = ProcessState::Register([] { order += "c"; });
    });
    ProcessState::ResetAll();
    EXPECT_EQ(order.substr(order.size() - 3), "abc");
}

}  // namespace
}  // namespace engine
