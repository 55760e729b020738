/*
 * Checks how JSON text, passed directly or read from disk, turns into string-valued remote config
 * entries, and how bad input is reported. Each parse returns an optional-like result and fills an
 * error string passed by reference. The text cases cover conversion and refusal, while the file
 * case writes small files into a scratch directory and looks for their names in the errors.
 */
#include "platform/services/RemoteConfigFile.h"
#include "tests/engine/services/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace platform {
namespace {

// Comparing as a map makes the expectations independent of the order in which the reader lists its
// entries.
std::map<std::string, std::string> AsMap(const RemoteConfigFileValues& values) {
    return {values.values.begin(), values.values.end()};
}

TEST(RemoteConfigFileTest, ValuesBecomeTheTextsAServerWouldHandOut) {
    std::string error;
    // Strings lose their quotes, arrays and objects become compact JSON without spaces, and the
    // null entry is absent from the expected map.
    const auto values = ReadRemoteConfigText(R"({
        "AdsEnabled": false,
        "WaterfallTierCount": 2,
        "InterAdsCooldown": 45.5,
        "TryGetAOATime": "-1",
        "AdmobBannerIds": ["ca-1", "ca-2"],
        "Nested": {"a": 1},
        "Unset": null
    })",
                                             error);
    ASSERT_TRUE(values) << error;
    EXPECT_EQ(AsMap(*values), (std::map<std::string, std::string>{
                                  {"AdsEnabled", "false"},
                                  {"WaterfallTierCount", "2"},
                                  {"InterAdsCooldown", "45.5"},
                                  {"TryGetAOATime", "-1"},
                                  {"AdmobBannerIds", R"(["ca-1","ca-2"])"},
                                  {"Nested", R"({"a":1})"},
                              }));
}

TEST(RemoteConfigFileTest, MalformedFilesAreRefusedWithAReason) {
    // Balanced brackets keep this valid JSON, so the 40 nested levels are the reason for refusal.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // The filler alone reaches the size limit, and the key and punctuation push the text past it.
    const std::string huge = "{\"AdmobBannerIds\": \"" + std::string(kMaxRemoteConfigFileBytes, 'x') + "\"}";
    const std::string cases[] = {
        "",
        "   ",
        "not json",
        "{\"AdsEnabled\": tru}",
        "{\"AdsEnabled\": false",
        "{\"AdsEnabled\": false,}",
        "[1, 2, 3]",
        "\"AdsEnabled\"",
        "null",
        "42",
        "{\"a\": " + deep + "}",
        huge,
        std::string("{\"k\": \"\xff\xfe\"}"),
        std::string("{\"k\": 1}\0garbage", 17),
    };
    // The explicit length of 17 in the last case keeps the bytes after the embedded NUL; without
    // it the string would end at a valid object.
    for (const auto& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        std::string error;
        EXPECT_FALSE(ReadRemoteConfigText(text, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(RemoteConfigFileTest, AnEmptyObjectIsAFileWithNoServerValues) {
    std::string error;
    const auto values = ReadRemoteConfigText("{}", error);
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->values.empty());
}

TEST(RemoteConfigFileTest, FileErrorsNameTheFile) {
    const engine::testing::ScratchDir scratch;
    const auto& dir = scratch.path();
    std::string error;
    EXPECT_FALSE(ReadRemoteConfigFile((dir / "missing.json").string(), error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);

    const auto broken = dir / "broken.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // read.
    std::ofstream(broken) << "{\"AdsEnabled\": ";
    EXPECT_FALSE(ReadRemoteConfigFile(broken.string(), error));
    EXPECT_NE(error.find("broken.json"), std::string::npos);

    const auto good = dir / "good.json";
    std::ofstream(good) << R"({"AdsEnabled": true})";
    ASSERT_TRUE(ReadRemoteConfigFile(good.string(), error)) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
