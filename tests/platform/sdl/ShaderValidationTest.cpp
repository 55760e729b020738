/*
 * Feeds the vertex and fragment stages of every shader in GlShaders::All() through the external
 * glslangValidator in both dialects, and checks the version header that Compose puts in front of a
 * shader body. Each stage is composed, written into a per-process scratch directory and handed to
 * the tool as a pair, so a mismatch between the two stages counts as a failure too. Without the
 * tool the first test is skipped, while the header test needs no tool and still runs.
 */
#include "platform/sdl/GlShaders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

bool HaveValidator() {
    return std::system("command -v glslangValidator >/dev/null 2>&1") == 0;
}

// Runs the reference compiler on the two stages, linked; returns its exit status.
int Validate(const std::filesystem::path& directory, const GlShaderSource& shader, GlslDialect dialect) {
    // The tag keeps the two dialects' files of one shader apart; the tool picks the stage from the
    // .vert or .frag ending.
    const std::string tag = dialect == GlslDialect::Core330 ? "330" : "es300";
    const auto vertex = directory / (std::string(shader.name) + "." + tag + ".vert");
    const auto fragment = directory / (std::string(shader.name) + "." + tag + ".frag");
    // The stream is a temporary destroyed at the end of its statement, which flushes and closes
    // the file before the tool reads it.
    std::ofstream(vertex) << GlShaders::Compose(shader.vertex, dialect);
    std::ofstream(fragment) << GlShaders::Compose(shader.fragment, dialect);
    const std::string command =
        "glslangValidator -l '" + vertex.string() + "' '" + fragment.string() + "' >/dev/null";
    return std::system(command.c_str());
}

TEST(ShaderValidation, EveryShaderIsValidGlsl330AndEs300) {
    if (!HaveValidator())
        GTEST_SKIP() << "glslangValidator is not installed";
    const auto directory =
        std::filesystem::temp_directory_path() / ("knock-shaders-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    for (const GlShaderSource& shader : GlShaders::All()) {
        for (GlslDialect dialect : {GlslDialect::Core330, GlslDialect::Es300}) {
            SCOPED_TRACE(std::string(shader.name) +
                         (dialect == GlslDialect::Core330 ? " / 330 core" : " / 300 es"));
            EXPECT_EQ(Validate(directory, shader, dialect), 0);
        }
    }
    std::filesystem::remove_all(directory);
}

TEST(ShaderValidation, VersionLineMatchesTheDialect) {
    const std::string core = GlShaders::Compose("void main() {}\n", GlslDialect::Core330);
    const std::string es = GlShaders::Compose("void main() {}\n", GlslDialect::Es300);
    // A search with rfind from position 0 can match only at index 0, so this is a starts-with
    // test. GLSL lets nothing but comments and white space stand before #version.
    EXPECT_EQ(core.rfind("#version 330 core\n", 0), 0u);
    EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u);
    EXPECT_NE(es.find("precision highp float;"), std::string::npos);
}

}  // namespace
}  // namespace platform
