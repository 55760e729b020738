/*
 * Compares SdlFiles with the engine's FileText on the same scratch files. Read must agree with it
 * on problem, text, size and detail, for good files as well as refused ones, and Open must return
 * a stream for a regular file and null for the rest.
 */
#include "platform/sdl/SdlFiles.h"
#include "tests/engine/services/ScratchDir.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

using engine::FileText;

void Write(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before a test reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// Content read through SDL must be refused in the same words as the file
// system's reader, or a desktop run would report a bad file differently.
TEST(SdlFiles, ReadsAndRefusesAsTheFileSystemsReaderDoes) {
    const engine::testing::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    std::string many(40 * 1024 + 7, 'x');  // more than one piece
    // A zero byte in the middle would cut the text short if a reader treated it as a C string.
    many[20000] = '\0';
    // The length is passed because the literal would otherwise end at its zero byte, after two
    // characters.
    Write(dir / "four.txt", std::string("ab\0d", 4));
    Write(dir / "empty.txt", "");
    Write(dir / "many.txt", many);
    std::filesystem::create_directories(dir / "folder.json");

    struct Case {
        const char* name;
        // The cap is inclusive: the 4 bytes of four.txt pass at 4 and are TooLarge at 3.
        std::size_t maxBytes;
        FileText::Problem problem;
    };
    const Case cases[] = {
        {"four.txt", 4, FileText::Problem::None},         {"four.txt", 3, FileText::Problem::TooLarge},
        {"empty.txt", 4, FileText::Problem::None},        {"many.txt", many.size(), FileText::Problem::None},
        {"many.txt", 20000, FileText::Problem::TooLarge}, {"nothing.txt", 4, FileText::Problem::Missing},
        {"folder.json", 4, FileText::Problem::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " capped at " + std::to_string(c.maxBytes));
        const auto viaSdl = SdlFiles::Read(dir / c.name, c.maxBytes);
        const auto plain = FileText::Read(dir / c.name, c.maxBytes);
        EXPECT_EQ(viaSdl.problem, c.problem);
        // Checking both readers against the table and each other keeps them from drifting
        // together.
        EXPECT_EQ(viaSdl.problem, plain.problem);
        EXPECT_EQ(viaSdl.text, plain.text);
        EXPECT_EQ(viaSdl.size, plain.size);
        EXPECT_EQ(viaSdl.detail, plain.detail);
    }
    EXPECT_EQ(SdlFiles::Read(dir / "many.txt", many.size()).text, many);
}

TEST(SdlFiles, OpensRegularFilesOnly) {
    const engine::testing::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    Write(dir / "font.ttf", "not really a font");
    SDL_RWops* file = SdlFiles::Open((dir / "font.ttf").string());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(SDL_RWsize(file), 17);
    SDL_RWclose(file);
    for (const auto& refused : {dir, dir / "nothing.ttf", std::filesystem::path()}) {
        SCOPED_TRACE(refused.string());
        EXPECT_EQ(SdlFiles::Open(refused.string()), nullptr);
    }
}

}  // namespace
}  // namespace platform
