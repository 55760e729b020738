/*
 * Holds the fallback number writer and reader of StdCompat against std::to_chars and
 * std::from_chars, character by character. Each value goes through both sides and the resulting
 * texts, or the error code, stop position and parsed number, must be equal. The values come from a
 * list of edge cases, from random bit patterns with a fixed seed, and from an even sweep of small
 * decimals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/StdCompat.h"

// The fallbacks stand in for the library's floating-point text functions in
// builds whose library lacks them (the web build, a phone's), so saves and
// event logs must read the same: every text is compared with the library's.
namespace {

// to_chars writes no terminating zero, so the string is built from the returned end pointer. The
// 64 bytes are ample: a shortest double such as -2.2250738585072014e-308 takes 24 characters.
template <typename Float>
std::string LibraryText(Float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename Float>
std::string FallbackText(Float value) {
    char buffer[64];
    auto result = engine::compat::FallbackToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Covers the whole range of exponents, which drawing numbers evenly would not. For float only the
// low 32 bits are used.
template <typename Float>
Float FromBits(std::uint64_t bits) {
    if constexpr (sizeof(Float) == 4) {
        return engine::compat::BitCast<float>(static_cast<std::uint32_t>(bits));
    } else {
        return engine::compat::BitCast<double>(bits);
    }
}

template <typename Float>
void ExpectSameShortestTexts() {
    // The literals are floats even when Float is double. Widened, 0.1f is no longer the double
    // nearest to 0.1, so its shortest double text is a long one.
    const Float known[] = {0.0f,
                           -0.0f,
                           0.1f,
                           1.0f,
                           100000.0f,
                           123456.0f,
                           1e-5f,
                           1e20f,
                           0.3f,
                           2.5f,
                           -7.25f,
                           std::numeric_limits<Float>::min(),
                           std::numeric_limits<Float>::max(),
                           std::numeric_limits<Float>::denorm_min(),
                           std::numeric_limits<Float>::epsilon()};
    for (Float value : known)
        EXPECT_EQ(FallbackText(value), LibraryText(value));
    std::mt19937_64 random(7);
    int mismatches = 0;
    // The seed is fixed, so a failing value comes back on each run. Ten mismatches end the loop
    // and keep a broken fallback from flooding the log.
    for (int draw = 0; draw < 200000 && mismatches < 10; ++draw) {
        const Float value = FromBits<Float>(random());
        // An exponent of all ones gives an infinity or a NaN, and this comparison is about finite
        // numbers.
        if (!std::isfinite(value))
            continue;
        if (FallbackText(value) != LibraryText(value)) {
            ++mismatches;
            ADD_FAILURE() << "fallback " << FallbackText(value) << ", library " << LibraryText(value);
        }
    }
    // Game-sized numbers: a few decimals around the unit.
    for (int step = -100000; step <= 100000; step += 7) {
        // Runs from -100 to 100 in steps of 0.007, for example -99993 / 1000 = -99.993.
        const Float value = static_cast<Float>(step) / static_cast<Float>(1000);
        EXPECT_EQ(FallbackText(value), LibraryText(value)) << step;
    }
}

TEST(StdCompat, ShortestTextsOfFloatsMatchTheLibrary) {
    ExpectSameShortestTexts<float>();
}

TEST(StdCompat, ShortestTextsOfDoublesMatchTheLibrary) {
    ExpectSameShortestTexts<double>();
}

TEST(StdCompat, NineDigitTextsMatchTheLibrary) {
    // Nine significant digits are enough to tell any two floats apart. Widening to double is
    // exact, so both sides format the same number: 0.1f gives 0.100000001.
    for (float value : {0.1f, 7.038531e-26f, 1e10f, 123.456f, -0.5f}) {
        char fallback[64];
        char library[64];
        auto ours = engine::compat::FallbackToChars(fallback, fallback + 64, static_cast<double>(value), 9);
        auto theirs = std::to_chars(library, library + 64, value, std::chars_format::general, 9);
        EXPECT_EQ(std::string(fallback, ours.ptr), std::string(library, theirs.ptr));
    }
}

TEST(StdCompat, ReadingNumbersMatchesTheLibrary) {
    const std::string_view texts[] = {"1.5",
                                      "-2",
                                      "0.1",
                                      "1e10",
                                      "1e-3",
                                      "  1",
                                      "+1",
                                      "0x10",
                                      "abc",
                                      "",
                                      "-",
                                      "1.5x",
                                      ".5",
                                      "1e400",
                                      "inf",
                                      "nan",
                                      "12345678901234567890"};
    for (std::string_view text : texts) {
        SCOPED_TRACE(std::string(text));
        // Both start from the same value, as a failed from_chars leaves its output untouched.
        double ours = -1;
        double theirs = -1;
        auto fallback = engine::compat::FallbackFromChars(text.data(), text.data() + text.size(), ours);
        auto library = std::from_chars(text.data(), text.data() + text.size(), theirs);
        EXPECT_EQ(fallback.ec, library.ec);
        // The stop position is part of the contract: "1.5x" stops at 3, "0x10" reads the zero and
        // stops at 1, and "+1" fails at 0 because from_chars takes no plus sign.
        EXPECT_EQ(fallback.ptr - text.data(), library.ptr - text.data());
        // A NaN is unequal to itself, so for "nan" only the error code and the stop position are
        // compared.
        if (library.ec == std::errc() && !std::isnan(theirs)) {
            EXPECT_EQ(ours, theirs);
        }
    }
}

}  // namespace
