#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/ConfigTypes.h"
#include "game/core/GameBehaviour.h"
#include "game/meta/ShopButton.h"
#include "game/ui/UiPanelType.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

class MoneyClaimFx;
class VLButton;

// The prize panel over the shop (and over the main screen for the online
// gift): a money reward or one skin or backpack, faded in, waiting for its
// OK. The claim acts once per reward shown:
// - a money claim flies ten coins into the host's money counter (the money
//   arrives coin by coin) and saves when the last one lands;
// - an item claim owns and wears the item at once (OnChangeSkin) and saves.
// OnClaim goes out at the claim (and once more when a money claim's last
// coin lands), then the panel fades out.
class ShopReward : public GameBehaviour {
public:
    engine::Ref<VLButton> okButton;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;  // the panel's own group; taken when it starts
    engine::Ref<engine::GameObject> coin;              // shown for a money reward
    engine::Ref<engine::ui::Image> item;               // the item's container, tinted by tab
    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::ui::Label> rewardText;       // the amount, or what the item is
    std::vector<engine::Color> itemContainerColors;  // one per tab index
    engine::Ref<MoneyClaimFx> moneyClaimFx;
    engine::Signal<> OnClaim;

    static constexpr float kFadeTime = 0.5f;
    static constexpr int kCoinCount = 10;
    static constexpr float kCoinInterval = 0.05f;

    void Start() override;

    // Shows a money reward; OK then runs ClaimMoney.
    void ShowMoneyReward(int reward);
    // Shows an item (a Skin or BACKPACK value by typeReward) in the container
    // of tabIndex with the picture called icon; OK then runs ClaimItem.
    void ShowItemReward(int tabIndex, int id, const SpriteId& icon, ShopButton::BUTTON_TYPE typeReward);
    // Fades out, then deactivates the panel.
    void Hide();

    // The OK button's handlers; each acts only while the reward is claimable.
    void ClaimMoney();
    void ClaimItem();
    // Grants a shown reward that was not claimed yet at once, without coins
    // or fades (its host is going away); false when nothing was waiting.
    bool ClaimPending();

    bool claimable() const { return _claimable; }
    // Pays a money claim's coins that are not home yet at once (and saves,
    // through the claim's finish): for a host that goes away.
    void SettleCoins();
    int moneyReward() const { return _moneyReward; }
    int itemId() const { return _itemId; }
    ShopButton::BUTTON_TYPE typeReward() const { return _typeReward; }
    bool isMoneyReward() const { return _isMoneyReward; }

    // A reward panel in the game's look, hidden, stretched over parent: its
    // OK is registered for automation as "<host>/okButton"; its coins land
    // on moneyIcon (the host's money counter; null: where they scatter).
    static ShopReward* Build(engine::Transform& parent, UiPanelType host, engine::Transform* moneyIcon);

private:
    void Appear(bool moneyReward);
    void Save();

    ShopButton::BUTTON_TYPE _typeReward = ShopButton::BUTTON_TYPE::SKIN;
    bool _claimable = false;
    bool _isMoneyReward = false;
    int _moneyReward = 0;
    int _itemId = 0;
    engine::TweenHandle _fade;
};

}  // namespace game
