#pragma once

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/AdsOverlay.h"

namespace game {

// Where the local test ad network and consent platform draw, in the game's
// interface style: a root canvas above every panel layer (loading included,
// so the first app-open ad covers the loading screen), kept across scene
// loads. Full-screen ad cards cover the screen, say they are test ads,
// count their seconds down in real time and have a close button
// ("SdkPlaceHolder/Close"); banners are bars at the bottom of the screen;
// the consent form is a popup card with "PopupConsent/Consent" and
// "PopupConsent/DoNotConsent". The canvas is made on first use in the
// current world.
class SdkOverlay final : public engine::AdsOverlay {
public:
    int ShowAdCard(const engine::AdCard& card, std::function<void()> onClose) override;
    void CloseAdCard(int handle) override;
    int ShowBanner(const engine::AdBannerCard& banner) override;
    void RemoveBanner(int handle) override;
    int ShowConsentForm(const engine::ConsentFormCard& form,
                        std::function<void(bool consented)> onAnswer) override;
    void CloseConsentForm(int handle) override;

    // The overlay's canvas object in the current world, made when missing; null without a world.
    engine::GameObject* Root();
    // Views on screen now (cards, banners and forms).
    std::size_t viewCount() const;

    static constexpr int kSortingOrder = 1000;

private:
    int Keep(engine::GameObject* view);
    void Drop(int handle);

    engine::Ref<engine::GameObject> _root;
    std::map<int, engine::Ref<engine::GameObject>> _views;
    int _nextHandle = 1;
};

}  // namespace game
