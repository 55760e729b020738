/*
 * Runs the shop: choosing tabs, unlocking a random item for money or for an ad, and earning money
 * by an ad. Both unlock paths meet in StartUnlock, which draws the prize, makes it the player's
 * and saves, and only then starts the tab's show; the end of the show calls ShowReward, and the
 * claim handler set in RewireButtons opens the shop for use again. _unlockPending covers the time
 * from draw to claim, _selectTabAllow holds the tabs still meanwhile, and the tab's own
 * routineAllow blocks Close and further unlocks. An ad can end after the shop has closed, so its
 * callbacks also have a way to pay without any panel.
 */
#include "game/meta/PopupShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/audio/VLVibrate.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/meta/ShopButton.h"
#include "game/meta/ShopReward.h"
#include "game/meta/Tab.h"
#include "game/meta/Wardrobe.h"
#include "game/services/AnalyticManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/VLButton.h"
#include "game/util/Utils.h"

namespace game {

namespace {

constexpr int kEventTag = 1;

// The hook is static and outlives any one shop, so a callback that clears it is registered here.
// The constant exists only to run that call at start-up.
[[maybe_unused]] const bool kHooksReset =
    engine::ProcessState::Register([] { PopupShop::setBackpackPreview = nullptr; });

void Save() {
    if (GameManager* manager = GameManager::Existing())
        manager->SaveNow();
}

// Owns the prize of a drawn unlock and saves, so a quit during the hops
// finds the item already the player's.
void OwnPrize(const Tab::UnlockPlan& plan) {
    GameManager* manager = GameManager::Existing();
    ShopButton* prize = plan.prize.Get();
    if (manager && prize)
        Wardrobe::Own(manager->data.user, prize->type, prize->ItemId());
    Save();
}

}  // namespace

PopupShop* PopupShop::Show() {
    auto* panel = GUIManager::NewPanelAs<PopupShop>(UiPanelType::PopupShop);
    if (!panel)
        return nullptr;
    _instance = panel;
    panel->OnAppear();
    return panel;
}

// Null for -1, the state with no tab chosen, for an index past the end and for an empty entry. The
// sign is tested before the cast, which would turn -1 into a huge number.
Tab* PopupShop::CurrentTab() const {
    if (_currentTab < 0 || static_cast<std::size_t>(_currentTab) >= tabs.size())
        return nullptr;
    return tabs[static_cast<std::size_t>(_currentTab)].Get();
}

void PopupShop::OnAppear() {
    UIPanel::OnAppear();
    _shown = true;
    _unlockPending = false;
    // Must be set before the SelectTab calls below, which do nothing while it is false.
    _selectTabAllow = true;
    // The same price that AddMoney pays out, so the label and the reward agree.
    if (addMoneyText && !tabs.empty() && tabs.front())
        addMoneyText->text = "+" + Utils::ToFormatString(tabs.front()->price);
    // Choosing -1 first switches every tab off and ends a backpack preview left from the last
    // visit, so tab 0 starts from a known state.
    SelectTab(-1);
    SelectTab(0);
    RewireButtons();
    if (EventGlobalManager* hub = Evm())
        hub->OnOpenShop.Dispatch();
    if (AdManager* ads = AdManager::Instance())
        ads->ShowBanner(AdsNetwork::Admob);
}

void PopupShop::RewireButtons() {
    ShopReward* panel = reward.Get();
    if (!panel)
        return;
    // Runs at every opening, so the old handler goes first; otherwise each visit would add one
    // more.
    panel->OnClaim.RemoveAll();
    engine::Ref<PopupShop> self(this);
    panel->OnClaim.Add(this, kEventTag, [self] {
        if (!self)
            return;
        self->_unlockPending = false;
        if (Tab* tab = self->CurrentTab())
            tab->UpdateItems();
        self->UpdateUnlockButton(true);
    });
}

void PopupShop::OnDisappear() {
    UIPanel::OnDisappear();
    // From here on a late ad callback sees the shop as gone and gives its reward directly.
    _shown = false;
    // A prize left on the panel is the player's all the same.
    if (ShopReward* panel = reward.Get())
        panel->ClaimPending();
    _unlockPending = false;
    if (EventGlobalManager* hub = EventGlobalManager::Existing())
        hub->OnTryShowInterAds.Dispatch();
    engine::Time::SetTimeScale(1);
    if (EventGlobalManager* hub = EventGlobalManager::Existing())
        hub->OnCloseShop.Dispatch();
    if (_instance == this)
        _instance.Reset();
}

void PopupShop::Close() {
    // While the tab's show runs the shop stays open. The test of _shown below makes a second Close
    // do nothing.
    if (Tab* tab = CurrentTab(); tab && !tab->routineAllow)
        return;
    if (!_shown)
        return;
    UIPanel::Close();
}

void PopupShop::Hide() {
    // Settled before the base class hides the panel they belong to.
    if (ShopReward* panel = reward.Get())
        panel->SettleCoins();
    UIPanel::Hide();
}

void PopupShop::SelectTab(int tabIndex) {
    if (!_selectTabAllow)
        return;
    VLVibrate::Haptic(VlHapticTypes::RigidImpact);
    const bool hasBackpackTab = tabs.size() > static_cast<std::size_t>(kBackpackTab);
    // The hook hears only of changes: true on entering the backpack tab, false on leaving it,
    // nothing when it is chosen again. This needs the old _currentTab, so it comes before the
    // assignment.
    if (hasBackpackTab && setBackpackPreview) {
        if (tabIndex == kBackpackTab && _currentTab != kBackpackTab) {
            setBackpackPreview(true);
        } else if (_currentTab == kBackpackTab && tabIndex != kBackpackTab) {
            setBackpackPreview(false);
        }
    }
    _currentTab = tabIndex;
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        if (Tab* tab = tabs[index].Get())
            tab->SetActive(static_cast<int>(index) == tabIndex);
    }
    if (CurrentTab())
        UpdateUnlockButton(true);
}

void PopupShop::UpdateUnlockButton(bool allowTabSelect) {
    // Set before the check for a tab, so the tabs are released even when none is chosen.
    _selectTabAllow = allowTabSelect;
    Tab* tab = CurrentTab();
    if (!tab)
        return;
    if (unlockPrice)
        unlockPrice->text = Utils::ToFormatString(tab->price);
    GameManager* manager = Gm();
    // Having exactly the price is enough.
    const bool affordable = manager && manager->data.user.money >= tab->price;
    const bool unlockable = affordable && tab->HasItemToUnlock();
    if (unlockButton)
        unlockButton->interactable = unlockable;
    // Stays on even when the price is out of reach, since the ad costs no money; UnlockRandomAds
    // checks for itself whether an item is left.
    if (unlockAdsButton)
        unlockAdsButton->interactable = true;
    for (const auto& effect : grayScaleEffects) {
        if (effect)
            effect->SetActive(!unlockable);
    }
    if (unlockAdsText)
        unlockAdsText->SetActive(_currentTab == 0);
    if (addMoney)
        addMoney->SetActive(_currentTab != 0);
}

void PopupShop::SetButtonsInteractable(bool interactable) {
    for (VLButton* button : {unlockButton.Get(), unlockAdsButton.Get()}) {
        if (button)
            button->interactable = interactable;
    }
    for (const auto& effect : grayScaleEffects) {
        if (effect)
            effect->SetActive(!interactable);
    }
}

void PopupShop::UnlockRandom() {
    Tab* tab = CurrentTab();
    GameManager* manager = Gm();
    // A second tap (or one that arrives while the prize waits) must not pay twice.
    if (!tab || !manager || _unlockPending || !tab->routineAllow || !tab->HasItemToUnlock())
        return;
    // Paid only after all the checks above. If the payment fails, the button is refreshed and the
    // tab lock stays as it was.
    if (!manager->SpendMoney(tab->price)) {
        UpdateUnlockButton(_selectTabAllow);
        return;
    }
    StartUnlock(true);
    AnalyticManager::LogEvent("UnlockRandomSkin", "id", std::to_string(_currentTab));
}

void PopupShop::StartUnlock(bool paid) {
    Tab* tab = CurrentTab();
    if (!tab)
        return;
    std::optional<Tab::UnlockPlan> plan = tab->PlanUnlock();
    if (!plan) {
        Save();
        return;
    }
    // Done before the show starts, and before the plan is moved into the routine below, after
    // which it must not be read.
    OwnPrize(*plan);
    _unlockPending = true;
    // Both ways lock the tabs, because ShowReward takes its prize from the current tab.
    if (paid) {
        UpdateUnlockButton(false);
    } else {
        _selectTabAllow = false;
    }
    // Has to follow UpdateUnlockButton, which switches the ad button on.
    SetButtonsInteractable(false);
    // Leaves one handler only, so one show opens the reward panel once.
    tab->OnRandomComplete.RemoveAll();
    engine::Ref<PopupShop> self(this);
    tab->OnRandomComplete.Add(this, kEventTag, [self] {
        if (self)
            self->ShowReward();
    });
    StartRoutine(tab->UnlockRandom(std::move(*plan)));
}

void PopupShop::UnlockRandomAds() {
    Tab* tab = CurrentTab();
    if (!tab || _unlockPending || !tab->routineAllow || !tab->HasItemToUnlock())
        return;
    AdManager* ads = AdManager::Instance();
    if (!ads)
        return;
    engine::Ref<PopupShop> self(this);
    // The tab the ad was asked for is kept, because the player may be on another one when the
    // reward comes. The prize belongs to this tab.
    engine::Ref<Tab> asked(tab);
    ads->ShowRewardedAds("UnlockSkinAds", [self, asked] {
        if (!self || !asked)
            return;
        PopupShop& shop = *self.Get();
        const bool sameTab = shop.CurrentTab() == asked.Get();
        if (shop._shown && sameTab && !shop._unlockPending && asked->routineAllow) {
            shop.StartUnlock(false);
            AnalyticManager::LogEvent("UnlockRandomSkinAds", "id", std::to_string(shop._currentTab));
            return;
        }
        // The shop went away (or moved on) before the reward came: the prize is given without the show.
        if (std::optional<Tab::UnlockPlan> plan = asked->PlanUnlock()) {
            OwnPrize(*plan);
            // No show follows here that could set this back, and Close and later unlocks need it
            // true.
            asked->routineAllow = true;
            asked->UpdateItems();
        }
    });
}

void PopupShop::AddMoney() {
    // The reward panel holds one claim at a time, so an unlock under way or an unclaimed reward
    // comes first.
    if (_unlockPending || (reward && reward->claimable()))
        return;
    _selectTabAllow = false;
    AdManager* ads = AdManager::Instance();
    if (!ads || tabs.empty() || !tabs.front())
        return;
    // Fixed when the ad is asked for, and captured by value, so it can be paid even if the shop is
    // gone by then.
    const int amount = tabs.front()->price;
    engine::Ref<PopupShop> self(this);
    ads->ShowRewardedAds("AddMoney", [self, amount] {
        AnalyticManager::LogEvent("WatchAdsToClaimMoney");
        ShopReward* panel = self ? self->reward.Get() : nullptr;
        // A panel that already has something to claim counts as taken, so this reward does not
        // displace it.
        if (!self || !self->_shown || !panel || panel->claimable()) {
            // No panel to claim it on any more: the money is paid at once.
            if (GameManager* manager = GameManager::Existing())
                manager->AddMoney(amount);
            Save();
            return;
        }
        // They come back through the claim handler, which calls UpdateUnlockButton.
        self->SetButtonsInteractable(false);
        panel->ShowMoneyReward(amount);
    });
}

void PopupShop::ShowReward() {
    Tab* tab = CurrentTab();
    ShopReward* panel = reward.Get();
    // The item the tab's show ended on. It is already owned and saved at this point, so leaving
    // early here costs the player nothing.
    ShopButton* prize = tab ? tab->unlockItem.Get() : nullptr;
    if (!panel || !prize)
        return;
    panel->ShowItemReward(_currentTab, prize->ItemId(), prize->ItemIcon(), prize->type);
}

}  // namespace game
