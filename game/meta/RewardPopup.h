#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/core/GameBehaviour.h"
#include "game/core/GameData.h"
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

// The prize panel of the wheel and of the daily reward. It collects one or
// more prizes (coins add up, a skin, a backpack), pops up with a squash and
// stretch, and grants all of it on one claim: the coins fly into the money
// counter, a skin or backpack is owned and worn at once. The claim is saved
// before the panel has closed, the coins still in flight counted in, so a
// crash can neither lose the prize nor hand it out again.
class RewardPopup : public GameBehaviour {
public:
    engine::Ref<engine::Transform> popup;  // the node that scales
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> skin;
    engine::Ref<engine::GameObject> backpack;
    engine::Ref<engine::ui::Image> skinIcon;
    engine::Ref<engine::ui::Image> backpackIcon;
    engine::Ref<engine::ui::Label> coinVal;  // the coins' total
    engine::Ref<MoneyClaimFx> moneyClaimFx;
    engine::Ref<VLButton> claimButton;
    // Dispatched after a claim has granted everything.
    engine::Signal<> OnClaim;

    // Add a prize; several before a claim add up (coins) or replace (items).
    void InitCoin(int val);
    void InitSkin(Skin id);
    void InitBackpack(BACKPACK id);
    // Pops the panel up; the animation takes about animInTime seconds.
    void Show(float animInTime);
    // Grants every prize shown, saves, dispatches OnClaim and closes. Once
    // per showing: a second press while the panel closes does nothing.
    void Claim();

    // A prize waits for its claim.
    bool IsShowing() const { return _showing; }
    int coinValue() const { return _coinValue; }

    void Awake() override;

    // Builds the panel under parent, inactive and empty, its claim button
    // registered as "<owner>/Claim". The coins fly from the panel's coin into
    // moneyIcon, through an effect made beside the panel.
    static RewardPopup* Build(engine::Transform& parent, UiPanelType owner, engine::Transform& moneyIcon);

    static constexpr float kCloseTime = 0.35f;
    static constexpr int kCoinFlights = 10;
    static constexpr float kCoinInterval = 0.05f;

private:
    void Close(float time);
    void Clear();
    // Places the shown parts side by side, centred.
    void Arrange();
    void SaveClaim(int coinsInFlight);

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    int _coinValue = 0;
    Skin _unlockedSkin = Skin::None;
    BACKPACK _unlockedBackpack = BACKPACK::NONE;
    bool _showing = false;
};

}  // namespace game
