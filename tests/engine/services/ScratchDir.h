#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace engine::testing {

// An empty folder of the running test's own, removed again with this object:
// the suite, the test and the process are in its name, so tests running in
// parallel (also from other build folders) never share one.
class ScratchDir {
public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::path(::testing::TempDir()) /
                FileName("knock-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                         std::to_string(::getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // The text as one file name. A parameterised test's names hold a "/"
    // (suite "Seeds/PlayerRunTest", test "AKillCam.../3"), which would make a
    // folder in a folder and leave the outer one behind; any other character
    // some file system refuses goes too.
    static std::string FileName(std::string text) {
        for (char& c : text) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               c == '-' || c == '_' || c == '.';
            if (!plain)
                c = '_';
        }
        return text;
    }

private:
    std::filesystem::path _path;
};

}  // namespace engine::testing
