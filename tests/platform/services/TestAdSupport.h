/*
 * Test support that replaces on-screen ads with in-memory records and advances a world in fixed
 * steps. Showing something stores its data or callback under a new handle, and closing it erases
 * that entry. The fixture installs the overlay for each test and resets process state on both
 * sides of it.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/AdsOverlay.h"
#include "engine/services/AdsServices.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"

namespace platform::testing {

// An overlay that remembers what the stand-ins show and lets the test press
// a card's close button or answer the consent form.
class RecordingOverlay final : public engine::AdsOverlay {
public:
    std::map<int, engine::AdCard> cards;
    std::map<int, std::function<void()>> closeButtons;
    std::map<int, engine::AdBannerCard> banners;
    std::map<int, std::function<void(bool)>> forms;
    // Counts every card shown and doesn't drop on close, unlike the size of cards.
    int cardsShown = 0;

    int ShowAdCard(const engine::AdCard& card, std::function<void()> onClose) override {
        ++cardsShown;
        cards[_next] = card;
        closeButtons[_next] = std::move(onClose);
        return _next++;
    }
    void CloseAdCard(int handle) override {
        cards.erase(handle);
        closeButtons.erase(handle);
    }
    int ShowBanner(const engine::AdBannerCard& banner) override {
        banners[_next] = banner;
        return _next++;
    }
    void RemoveBanner(int handle) override { banners.erase(handle); }
    int ShowConsentForm(const engine::ConsentFormCard&, std::function<void(bool)> onAnswer) override {
        forms[_next] = std::move(onAnswer);
        return _next++;
    }
    void CloseConsentForm(int handle) override { forms.erase(handle); }

    // Presses the close button of the card on screen.
    void PressClose() {
        // Needs exactly one open card; a failed assertion leaves only this helper, not the calling
        // test.
        ASSERT_EQ(closeButtons.size(), 1u);
        // Copied because the callback may reach CloseAdCard, which would destroy the stored
        // function while it runs.
        auto press = closeButtons.begin()->second;
        press();
    }

private:
    // Shared by cards, banners and forms, so a handle is never reused across them.
    int _next = 1;
};

// A world with the recording overlay installed.
class TestAdFixture : public ::testing::Test {
protected:
    TestAdFixture() {
        engine::ProcessState::ResetAll();
        engine::AdsServices::SetOverlay(&overlay);
    }
    // Runs before the members are destroyed, so the overlay still exists during the reset.
    ~TestAdFixture() override { engine::ProcessState::ResetAll(); }

    void RunSeconds(double seconds) {
        // Rounds up to whole quarter-second frames: 1.0 gives four, 0.3 gives two. The small
        // tolerance prevents an extra frame from rounding error.
        for (double at = 0; at < seconds - 1e-9; at += 0.25)
            world.StepFrame(0.25);
    }

    engine::World world;
    RecordingOverlay overlay;
};

}  // namespace platform::testing
