/*
 * Shows one won prize, coins or a shop item, and grants it once. ShowMoneyReward and
 * ShowItemReward store the prize and call Appear, which raises _claimable. ClaimMoney, ClaimItem
 * and ClaimPending each drop that flag before granting, so the first of them to run is the one
 * that pays. The button's two claims close the panel with a fade, while ClaimPending settles
 * everything at once. Coins go through the effect when there is one, and their save then waits
 * until it finishes.
 */
#include "game/meta/ShopReward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/VLVibrate.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/meta/Wardrobe.h"
#include "game/ui/MoneyClaimFx.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiSprites.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"
#include "game/util/Utils.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Vec2;

engine::GameObject* BuildFlyingCoin(engine::Transform* parent) {
    if (!parent)
        return nullptr;
    return &UiStyle::Icon(*parent, "Coin", UiIcons::Coin, {110, 110})->gameObject();
}

}  // namespace

void ShopReward::Start() {
    if (!canvasGroup)
        canvasGroup = GetComponent<ui::CanvasGroup>();
}

void ShopReward::Appear(bool moneyReward) {
    // The panel can be asked to appear before its Start has run, so the group is looked up here as
    // well.
    if (!canvasGroup)
        canvasGroup = GetComponent<ui::CanvasGroup>();
    // A hide that is still fading would switch the panel off when it completes.
    _fade.Kill();
    gameObject().SetActive(true);
    _isMoneyReward = moneyReward;
    _claimable = true;
    // Coin and item container sit at the same place on the card, so only one of them may be on.
    if (engine::GameObject* coinObject = coin.Get())
        coinObject->SetActive(moneyReward);
    if (ui::Image* container = item.Get())
        container->gameObject().SetActive(!moneyReward);
    // Hide leaves the button off, so each showing has to turn it on again.
    if (VLButton* ok = okButton.Get())
        ok->interactable = true;
    if (ui::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0;
        _fade = ui::UiTweens::Fade(*group, 1, kFadeTime);
    }
    AudioAssistant::Shot(TypeSound::Reward);
}

void ShopReward::ShowMoneyReward(int reward) {
    _moneyReward = reward;
    if (ui::Label* text = rewardText.Get())
        text->text = "+" + Utils::ToFormatString(reward);
    Appear(true);
}

void ShopReward::ShowItemReward(int tabIndex, int id, const SpriteId& icon,
                                ShopButton::BUTTON_TYPE typeReward) {
    _itemId = id;
    _typeReward = typeReward;
    if (ui::Image* container = item.Get()) {
        // An index without a color, such as -1, leaves the container in the color it had.
        if (tabIndex >= 0 && static_cast<std::size_t>(tabIndex) < itemContainerColors.size())
            container->color = itemContainerColors[static_cast<std::size_t>(tabIndex)];
    }
    if (ui::Image* picture = itemIcon.Get())
        picture->sprite = world().System<UiSprites>().Get(icon);
    if (ui::Label* text = rewardText.Get())
        text->text = typeReward == ShopButton::BUTTON_TYPE::SKIN ? "NEW SKIN!" : "NEW BACKPACK!";
    Appear(false);
}

// Leaves _claimable as it is, so a prize hidden before its claim can still be granted by
// ClaimPending.
void ShopReward::Hide() {
    _fade.Kill();
    if (VLButton* ok = okButton.Get())
        ok->interactable = false;
    ui::CanvasGroup* group = canvasGroup.Get();
    // Without a group there is nothing to fade, and in an inactive hierarchy the fade would not be
    // seen, so the panel goes off directly.
    if (!group || !gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    engine::Ref<ShopReward> self(this);
    _fade = ui::UiTweens::Fade(*group, 0, kFadeTime).OnComplete([self] {
        if (self)
            self->gameObject().SetActive(false);
    });
}

void ShopReward::ClaimMoney() {
    if (!_claimable || !_isMoneyReward)
        return;
    VLVibrate::Haptic(VlHapticTypes::RigidImpact);
    _claimable = false;
    engine::Ref<ShopReward> self(this);
    if (MoneyClaimFx* fx = moneyClaimFx.Get()) {
        // Handlers of an earlier claim have to go, or this flight would save and dispatch once
        // more for each of them.
        fx->OnFinish.RemoveAll();
        fx->OnFinish.Add(this, 0, [self] {
            if (!self)
                return;
            // The save waits for the end of the flight, when the coins are in the balance. The
            // fade may have switched the panel off by then, which does not matter to the save or
            // the signal.
            self->Save();
            self->OnClaim.Dispatch();
        });
        fx->ClaimMoney(_moneyReward, nullptr, kCoinCount, kCoinInterval);
    } else if (GameManager* manager = Gm()) {
        manager->AddMoney(_moneyReward);
        Save();
    }
    // With an effect OnClaim goes out twice, here and again when the flight has finished, so
    // listeners must cope with both. Without one it goes out once, after the save.
    OnClaim.Dispatch();
    Hide();
}

void ShopReward::ClaimItem() {
    if (!_claimable || _isMoneyReward)
        return;
    VLVibrate::Haptic(VlHapticTypes::RigidImpact);
    _claimable = false;
    if (GameManager* manager = Gm()) {
        // Owned and worn before OnChangeSkin goes out, so its listeners find the new item in the
        // player's data.
        Wardrobe::Own(manager->data.user, _typeReward, _itemId);
        Wardrobe::Wear(manager->data.user, _typeReward, _itemId);
    }
    if (EventGlobalManager* hub = Evm())
        hub->OnChangeSkin.Dispatch();
    Save();
    OnClaim.Dispatch();
    Hide();
}

// Grants a waiting prize without the button: no haptic, no coin flight, no OnClaim and no fade.
// The result tells whether a prize was waiting, so a second call in a row returns false.
bool ShopReward::ClaimPending() {
    if (!_claimable)
        return false;
    _claimable = false;
    GameManager* manager = Gm();
    if (_isMoneyReward) {
        // Paid straight into the balance, so the save below already includes it.
        if (manager)
            manager->AddMoney(_moneyReward);
    } else {
        if (manager) {
            Wardrobe::Own(manager->data.user, _typeReward, _itemId);
            Wardrobe::Wear(manager->data.user, _typeReward, _itemId);
        }
        if (EventGlobalManager* hub = Evm())
            hub->OnChangeSkin.Dispatch();
    }
    Save();
    _fade.Kill();
    gameObject().SetActive(false);
    return true;
}

void ShopReward::SettleCoins() {
    if (MoneyClaimFx* fx = moneyClaimFx.Get())
        fx->PayOutstanding();
}

void ShopReward::Save() {
    if (GameManager* manager = GameManager::Existing())
        manager->SaveNow();
}

ShopReward* ShopReward::Build(engine::Transform& parent, UiPanelType host, engine::Transform* moneyIcon) {
    engine::GameObject* panel = UiStyle::Stretched(parent, "reward");
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    auto* reward = panel->AddComponent<ShopReward>();
    reward->canvasGroup = group;
    engine::Transform& root = panel->transform();
    UiStyle::Dim(root);

    ui::Image* card = UiStyle::Body(root, {820, 1040});
    engine::Transform& body = card->transform();
    UiStyle::Title(body, "title", "REWARD", 104, {760, 140})
        ->rectTransform()
        ->Place({0.5f, 1}, {760, 140}, {0, -70});

    ui::Image* coinIcon = UiStyle::Icon(body, "coin", UiIcons::Coin, {300, 300});
    coinIcon->rectTransform()->SetAnchoredPosition({0, 90});
    reward->coin = &coinIcon->gameObject();

    reward->item = UiStyle::Box(body, "item", {380, 380}, UiPalette::Header, 60);
    reward->item->raycastTarget = false;
    reward->item->rectTransform()->SetAnchoredPosition({0, 90});
    // The picture is a child of the container, so Appear shows and hides both through item.
    reward->itemIcon = UiStyle::Icon(reward->item->transform(), "itemIcon", UiIcons::Gift, {330, 330});

    reward->rewardText = UiStyle::Title(body, "rewardText", "", 80, {760, 110});
    reward->rewardText->rectTransform()->SetAnchoredPosition({0, -185});

    reward->okButton = UiStyle::Button(body, "okButton", "CLAIM", UiPalette::Confirm);
    reward->okButton->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, UiStyle::kButtonSize, {0, 60});
    engine::Ref<ShopReward> self(reward);
    reward->okButton->onClick.AddListener("Claim", [self] {
        if (!self)
            return;
        // Decided at the press and not when the listener is added, since one panel serves both
        // kinds of prize in turn.
        if (self->isMoneyReward()) {
            self->ClaimMoney();
        } else {
            self->ClaimItem();
        }
    });
    UiStyle::RegisterButton(host, "okButton", *reward->okButton);

    // The coins fly over the whole host, from the coin up to its counter.
    engine::GameObject* effect = UiStyle::Stretched(parent, "moneyClaimFx");
    // The effect is a sibling of the panel, not a child, so its coins can go on flying after Hide
    // has switched the panel off.
    auto* fx = effect->AddComponent<MoneyClaimFx>();
    fx->moneyIcon = moneyIcon;
    fx->spawnTrans = &coinIcon->transform();
    engine::GameObject* high = UiStyle::Element(body, "maxRd", {1, 1});
    high->GetComponent<ui::RectTransform>()->SetAnchoredPosition({260, 260});
    engine::GameObject* low = UiStyle::Element(body, "minRd", {1, 1});
    low->GetComponent<ui::RectTransform>()->SetAnchoredPosition({-260, -140});
    fx->maxRdTrans = &high->transform();
    fx->minRdTrans = &low->transform();
    fx->moneyIconTemplate = BuildFlyingCoin;
    reward->moneyClaimFx = fx;

    panel->SetActive(false);
    return reward;
}

}  // namespace game
