/*
 * Drives LocalConsent through its update, form and answer steps in simulated time, with the
 * fixture's overlay standing in for the screen. Update has to complete before a form can be asked
 * for, and the callbacks arrive only while RunSeconds advances the clock. A form that is shown
 * waits in overlay.forms until its stored callback is called with the player's answer, or until
 * the headless delay answers it.
 */
#include <gtest/gtest.h>

#include "TestAdSupport.h"
#include "platform/services/LocalConsent.h"

namespace platform::testing {
namespace {

using ConsentPlatformTest = TestAdFixture;

TEST_F(ConsentPlatformTest, TheModeDecidesTheFormAndWhetherAdsMayBeRequested) {
    struct Case {
        const char* name;
        ConsentMode mode;
        // Empty in the rows that expect no form, where there is nothing to answer and the
        // dismissal callback comes without one.
        std::optional<bool> answer;  // the player's, when a form shows
        bool formShown;
        bool canRequestAds;
    };
    const Case cases[] = {
        {"required, consented", ConsentMode::Required, true, true, true},
        {"required, refused", ConsentMode::Required, false, true, false},
        {"not required", ConsentMode::NotRequired, std::nullopt, false, true},
        {"denied before", ConsentMode::Denied, std::nullopt, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LocalConsent consent(test.mode, false);
        int updates = 0;
        int dismissals = 0;
        // Only calls without an error are counted, so an update that fails leaves the count at 0
        // and stops the test at the assertion below.
        consent.Update({}, [&](const auto& error) { updates += error ? 0 : 1; });
        EXPECT_EQ(updates, 0) << "answers come later, on the main thread";
        RunSeconds(0.25);
        ASSERT_EQ(updates, 1);
        consent.LoadAndShowConsentFormIfRequired([&](const auto& error) { dismissals += error ? 0 : 1; });
        RunSeconds(2);
        EXPECT_EQ(overlay.forms.size(), test.formShown ? 1u : 0u);
        EXPECT_EQ(dismissals, test.formShown ? 0 : 1) << "a form waits for its answer";
        if (test.answer) {
            // Each stored form holds its answer callback as the map value; calling it with true or
            // false plays the part of the player's button.
            overlay.forms.begin()->second(*test.answer);
            RunSeconds(0.25);
            EXPECT_TRUE(overlay.forms.empty());
            EXPECT_EQ(dismissals, 1);
        }
        EXPECT_EQ(consent.CanRequestAds(), test.canRequestAds);
    }
}

TEST_F(ConsentPlatformTest, HeadlessTheFormAnswersItselfConsenting) {
    LocalConsent consent(ConsentMode::Required, true, 1);
    bool dismissed = false;
    consent.Update({}, [](const auto&) {});
    RunSeconds(0.25);
    consent.LoadAndShowConsentFormIfRequired([&](const auto&) { dismissed = true; });
    // The form answers itself after the 1 second given to the constructor: at 0.75 it is still
    // open, and at 0.75 + 0.5 = 1.25 it has been dismissed.
    RunSeconds(0.75);
    EXPECT_FALSE(dismissed);
    EXPECT_EQ(overlay.forms.size(), 1u) << "shown all the same";
    RunSeconds(0.5);
    EXPECT_TRUE(dismissed);
    EXPECT_TRUE(consent.CanRequestAds());
}

TEST_F(ConsentPlatformTest, AFormAskedForBeforeTheUpdateReportsAnError) {
    LocalConsent consent(ConsentMode::Required, false);
    std::optional<engine::ConsentFormError> seen;
    // The error is itself optional, so seen stays empty both when no callback comes and when one
    // reports success; the assertion below catches either.
    consent.LoadAndShowConsentFormIfRequired([&](const auto& error) { seen = error; });
    RunSeconds(0.25);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->errorCode, LocalConsent::kNotUpdatedCode);
    EXPECT_FALSE(consent.CanRequestAds());
}

}  // namespace
}  // namespace platform::testing
