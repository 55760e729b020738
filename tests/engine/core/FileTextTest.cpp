/*
 * Checks a whole-file read under a byte cap, using files written to a scratch directory: success,
 * a file over the cap, and a path that yields no file.
 */
#include "engine/core/FileText.h"
#include "tests/engine/services/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(FileText, ReadsAWholeFileUpToTheCapAndSaysWhyOtherwise) {
    const testing::ScratchDir scratch;
    const auto& dir = scratch.path();
    // The explicit length keeps the embedded zero; from the bare literal the string would stop
    // after "ab".
    Write(dir / "four.txt", std::string("ab\0d", 4));
    Write(dir / "empty.txt", "");

    const auto atCap = FileText::Read(dir / "four.txt", 4);
    ASSERT_TRUE(atCap);
    EXPECT_EQ(atCap.text, std::string("ab\0d", 4));
    EXPECT_TRUE(FileText::Read(dir / "empty.txt", 4));

    // Four bytes against a cap of 3: the real size is reported, and the text stays empty instead
    // of being cut short.
    const auto over = FileText::Read(dir / "four.txt", 3);
    EXPECT_EQ(over.problem, FileText::Problem::TooLarge);
    EXPECT_EQ(over.size, 4u);
    EXPECT_TRUE(over.text.empty());

    const auto missing = FileText::Read(dir / "nothing.txt", 4);
    EXPECT_EQ(missing.problem, FileText::Problem::Missing);
    EXPECT_FALSE(missing.detail.empty());

    const auto folder = FileText::Read(dir, 4);
    EXPECT_EQ(folder.problem, FileText::Problem::Missing);
    EXPECT_FALSE(folder.detail.empty());
}

}  // namespace
}  // namespace engine
