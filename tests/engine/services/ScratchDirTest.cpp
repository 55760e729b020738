#include "tests/engine/services/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::testing {
namespace {

class ScratchDirTest : public ::testing::TestWithParam<int> {};

// Both names of a parameterised test hold a "/": the folder is still one
// folder right in the temporary folder, and nothing of it stays behind.
TEST_P(ScratchDirTest, IsOneFolderInTheTemporaryFolderAndLeavesNothing) {
    std::filesystem::path made;
    {
        const ScratchDir scratch;
        made = scratch.path();
        EXPECT_TRUE(std::filesystem::is_directory(made));
        EXPECT_EQ(made, std::filesystem::path(::testing::TempDir()) / made.filename());
    }
    EXPECT_FALSE(std::filesystem::exists(made));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScratchDirTest, ::testing::Values(1));

}  // namespace
}  // namespace engine::testing
