/*
 * Converts float and double to text and back on top of snprintf, strtof and strtod, reporting
 * through the result types of std::to_chars and std::from_chars. Writing without a precision goes
 * through Shortest, which finds the fewest digits that read back to the same value and picks the
 * shorter notation; reading goes through Parse. Both are templates, so that a float is rounded as
 * a float and not as a double.
 */
#include "engine/core/StdCompat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine::compat {

namespace {

// Writes the whole text or nothing, and adds no terminating zero.
std::to_chars_result Copy(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <typename Float>
Float ReadBack(const char* text) {
    if constexpr (sizeof(Float) == sizeof(float)) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

template <typename Float>
std::to_chars_result Shortest(char* first, char* last, Float value) {
    // NaN never equals itself, so the read-back search below could not settle on it.
    if (std::isnan(value))
        return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value))
        return Copy(first, last, value < 0 ? "-inf" : "inf");
    if (value == 0)
        return Copy(first, last, std::signbit(value) ? "-0" : "0");
    // Nine digits identify any float and 17 any double, so the loop finds a match by then.
    constexpr int kMaxDigits = sizeof(Float) == sizeof(float) ? 9 : 17;
    char scientific[64];
    int digitCount = 1;
    // The correctly rounded text of the fewest digits that reads back to the value.
    for (; digitCount <= kMaxDigits; ++digitCount) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digitCount - 1, static_cast<double>(value));
        if (ReadBack<Float>(scientific) == value)
            break;
    }
    const char* text = scientific;
    std::string sign;
    if (*text == '-') {
        sign = "-";
        ++text;
    }
    std::string digits(1, text[0]);
    const char* exponentText = std::strchr(text, 'e');
    for (const char* at = text + 1; at < exponentText; ++at) {
        if (*at != '.')
            digits += *at;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(exponentText + 1);
    // For 1234.5 the digits are 12345 and the exponent is 3, so the fixed form puts its point
    // after four digits and the scientific form is 1.2345e+03.
    const int count = static_cast<int>(digits.size());

    std::string scientificForm = sign + digits.substr(0, 1);
    if (count > 1)
        scientificForm += "." + digits.substr(1);
    char exponentPart[16];
    std::snprintf(exponentPart, sizeof exponentPart, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientificForm += exponentPart;

    std::string fixedForm = sign;
    if (exponent >= 0) {
        if (exponent + 1 >= count) {
            // A whole number is written with all its exact digits, not padded with zeros.
            char whole[512];
            // The float 1073741824 needs only the digits 10737418 to read back, yet is written in
            // full. This text brings its own sign, so it replaces fixedForm.
            std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
            fixedForm = whole;
        } else {
            fixedForm += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                         digits.substr(static_cast<std::size_t>(exponent + 1));
        }
    } else {
        // An exponent of -3 puts two zeros after the point, as in 0.001.
        fixedForm += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // A tie goes to the fixed form: 0.001 is kept over 1e-03, while 0.0001 gives way to 1e-04.
    return Copy(first, last, fixedForm.size() <= scientificForm.size() ? fixedForm : scientificForm);
}

template <typename Float>
std::from_chars_result Parse(const char* first, const char* last, Float& value) {
    const char* at = first;
    if (at != last && *at == '-')
        ++at;
    // strtod would also take leading space, a '+' and hexadecimal digits.
    if (at == last || !(std::isdigit(static_cast<unsigned char>(*at)) || *at == '.' || *at == 'i' ||
                        *at == 'I' || *at == 'n' || *at == 'N')) {
        return {first, std::errc::invalid_argument};
    }
    // The caller's range need not end in a zero, which strtof and strtod rely on, so they get a
    // copy.
    std::string text(first, last);
    // Cuts 0x1F down to 0, so that parsing stops at the x.
    if (at + 1 < last && at[0] == '0' && (at[1] == 'x' || at[1] == 'X'))
        text.resize(static_cast<std::size_t>(at + 1 - first));
    char* end = nullptr;
    errno = 0;
    Float parsed;
    if constexpr (sizeof(Float) == sizeof(float)) {
        parsed = std::strtof(text.c_str(), &end);
    } else {
        parsed = std::strtod(text.c_str(), &end);
    }
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // An out-of-range number leaves value untouched but still reports where its text ended.
    if (errno == ERANGE)
        return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace

std::to_chars_result FallbackToChars(char* first, char* last, double value) {
    return Shortest(first, last, value);
}

// The float type has to reach Shortest: 0.1f gives 0.1 here, but would give 0.10000000149011612 as
// a double.
std::to_chars_result FallbackToChars(char* first, char* last, float value) {
    return Shortest(first, last, value);
}

std::to_chars_result FallbackToChars(char* first, char* last, double value, int precision) {
    char text[512];
    // The precision counts significant digits: 1234.5 with 3 gives 1.23e+03.
    const int length = std::snprintf(text, sizeof text, "%.*g", precision, value);
    return Copy(first, last, std::string(text, static_cast<std::size_t>(length)));
}

std::from_chars_result FallbackFromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value);
}

std::from_chars_result FallbackFromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value);
}

}  // namespace engine::compat
