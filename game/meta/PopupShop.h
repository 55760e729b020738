#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class ShopReward;
class Tab;
class VLButton;

// The shop: pages of skins and backpacks, each with one price for a random
// unlock of one of its locked items. Paying (or, on the first page, a
// rewarded ad) draws the prize, owns it and saves in the same frame; the
// highlight then hops to it and the reward panel offers it, and its claim
// wears it. On the other pages the ad button gives money instead. Owned
// items are worn by tapping them. While the shop is open the player model
// dances; on the backpack page it turns to show its back.
//
// The shop cannot be closed while the highlight hops. A reward that is
// granted while the shop closes, or left unclaimed on its panel, is given
// to the player at once.
class PopupShop : public UIPanel {
public:
    engine::Ref<engine::ui::Label> unlockPrice;   // the current page's price
    engine::Ref<engine::ui::Label> addMoneyText;  // the money the ad gives
    std::vector<engine::Ref<Tab>> tabs;           // index 3, when present, holds the backpacks
    engine::Ref<VLButton> unlockButton;
    engine::Ref<VLButton> unlockAdsButton;
    engine::Ref<engine::GameObject> unlockAdsText;  // the ad button's unlock caption (page 0)
    engine::Ref<engine::GameObject> addMoney;       // its money caption (other pages)
    // Shown over the unlock button while it cannot be pressed.
    std::vector<engine::Ref<engine::GameObject>> grayScaleEffects;
    engine::Ref<ShopReward> reward;

    static constexpr int kBackpackTab = 3;

    // Turns the player's backpack preview pose on or off; installed by the
    // game's wiring (the shop knows no player).
    static inline std::function<void(bool)> setBackpackPreview;

    // The open shop, or null.
    static PopupShop* Instance() { return _instance.Get(); }
    // Opens the shop on its first page; null (logged by the panel manager) without a template.
    static PopupShop* Show();
    // Registers the "PopupShop" template with the pages of the shop
    // configuration, and the item pictures.
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupShop; }
    void OnAppear() override;
    void OnDisappear() override;
    // Refused while a random unlock runs.
    void Close() override;
    // A money claim's coins still on their way are paid (and saved) as the
    // shop goes away.
    void Hide() override;

    // A tab header's press; -1 shows no page. Refused while tab switching is locked.
    void SelectTab(int tabIndex);
    // Refreshes the price, the buttons and the grey-out; allowTabSelect
    // unlocks (or locks) tab switching.
    void UpdateUnlockButton(bool allowTabSelect);
    // The unlock button: pays the page's price for a random unlock.
    void UnlockRandom();
    // The ad button on page 0: a random unlock for a rewarded ad.
    void UnlockRandomAds();
    // The ad button on the other pages: page 0's price in money for a rewarded ad.
    void AddMoney();

    int currentTab() const { return _currentTab; }
    bool selectTabAllow() const { return _selectTabAllow; }
    Tab* CurrentTab() const;

private:
    // Starts a bought unlock of the current page: the prize is owned and
    // saved now, then the highlight hops to it.
    void StartUnlock(bool paid);
    // The reward panel shows the current page's prize.
    void ShowReward();
    void SetButtonsInteractable(bool interactable);
    void RewireButtons();

    bool _selectTabAllow = true;
    int _currentTab = -1;
    bool _shown = false;
    bool _unlockPending = false;  // a bought unlock has not been claimed yet

    static inline engine::Ref<PopupShop> _instance;
};

}  // namespace game
