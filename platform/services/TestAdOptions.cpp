/*
 * Turns the command-line words into options and decides, load by load, whether a test ad fills.
 */
#include "platform/services/TestAdOptions.h"

#include "engine/core/Random.h"

namespace platform {

bool TestAdOptions::LoadFills() const {
    switch (fill) {
        case TestAdFill::NoFill:
            return false;
        case TestAdFill::Flaky:
            // A draw at or above the chance fills: with 0.5, a draw of 0.7 fills and 0.3 fails.
            // Each call takes a draw from the shared source, so ask once per load; the other modes
            // leave the sequence alone.
            return engine::Random::Shared().value() >= flakyFailChance;
        case TestAdFill::Fill:
        // Off still fills; TestAdServices::Install passes the switch-off on separately.
        case TestAdFill::Off:
            break;
    }
    return true;
}

std::optional<TestAdFill> TestAdOptions::ParseFill(std::string_view text) {
    // The match is exact, case included, so "Fill" and an empty word give none.
    if (text == "fill")
        return TestAdFill::Fill;
    if (text == "nofill")
        return TestAdFill::NoFill;
    if (text == "flaky")
        return TestAdFill::Flaky;
    if (text == "off")
        return TestAdFill::Off;
    return std::nullopt;
}

std::optional<ConsentMode> TestAdOptions::ParseConsent(std::string_view text) {
    if (text == "required")
        return ConsentMode::Required;
    if (text == "notrequired")
        return ConsentMode::NotRequired;
    if (text == "denied")
        return ConsentMode::Denied;
    return std::nullopt;
}

std::optional<TestAdOptions> TestAdOptions::FromCommandLine(std::string_view ads, std::string_view consent,
                                                            bool headless, std::string* problem) {
    const auto fill = ParseFill(ads);
    const auto consentMode = ParseConsent(consent);
    if (!fill || !consentMode) {
        // With both words wrong only the ads one is reported; problem may be null.
        if (problem) {
            *problem = !fill ? "--ads must be fill, nofill, flaky or off, not \"" + std::string(ads) + "\""
                             : "--consent must be required, notrequired or denied, not \"" +
                                   std::string(consent) + "\"";
        }
        return std::nullopt;
    }
    TestAdOptions options;
    options.fill = *fill;
    options.consent = *consentMode;
    options.closeByItself = headless;
    return options;
}

}  // namespace platform
