#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How the local test ad network fills its loads (--ads).
enum class TestAdFill {
    Fill,    // every load fills
    NoFill,  // every load fails with "No fill"
    Flaky,   // each load fails at random (from the game's seeded random source)
    Off,     // loads fill, but ads are switched off as the remote switch would
};

// What the local consent platform has decided (--consent).
enum class ConsentMode {
    Required,     // a consent form must be answered; ads may be requested if the player consents
    NotRequired,  // no form; ads may be requested
    Denied,       // no form (decided before); ads may not be requested
};

// Everything the local test ad network and consent platform can be told. The
// application fills it from its command line:
//   std::string problem;
//   auto options = platform::TestAdOptions::FromCommandLine(ads, consent, headless, &problem);
//   if (!options) { print problem; exit with the bad-input code; }
//   platform::TestAdServices adServices(*options);
//   adServices.Install();
struct TestAdOptions {
    TestAdFill fill = TestAdFill::Fill;
    ConsentMode consent = ConsentMode::NotRequired;
    // Headless runs: full-screen ads close by themselves when they have
    // played, and the consent form answers itself (consenting).
    bool closeByItself = false;
    double initSeconds = 0.3;       // SDK start-up
    double loadSeconds = 0.5;       // one ad load
    double flakyFailChance = 0.5;   // Flaky: chance that a load fails
    float interstitialSeconds = 4;  // how long each full-screen ad plays
    float rewardedSeconds = 6;
    float appOpenSeconds = 3;
    double bannerRefreshSeconds = 30;  // a shown banner loads a new ad this often
    double consentAnswerSeconds = 1;   // closeByItself: when the form answers itself
    std::string countryCode = "US";
    std::string networkName = "LocalTestNetwork";
    std::string appName;  // shown on the consent form; empty: the game's own name

    // Whether the next ad load fills, as fill says (Flaky draws from the
    // game's seeded random source).
    bool LoadFills() const;

    // "fill", "nofill", "flaky", "off".
    static std::optional<TestAdFill> ParseFill(std::string_view text);
    // "required", "notrequired", "denied".
    static std::optional<ConsentMode> ParseConsent(std::string_view text);
    // The options for the two command-line words; none, with problem set to
    // a message naming the option and its choices, for a word it does not know.
    static std::optional<TestAdOptions> FromCommandLine(std::string_view ads, std::string_view consent,
                                                        bool headless, std::string* problem);
};

}  // namespace platform
