/*
 * Gathers prizes into one panel, pops it up and grants them all on a single claim. The Init
 * methods store each prize, switch its part on and have Arrange lay out the row again; they come
 * before Show, which only animates and sets _showing. Claim reads those stored prizes together
 * with the parts' active flags, so a part that is off grants nothing. Close runs Clear once the
 * panel has shrunk, which empties the state for the next prizes. Build wires the parts, the button
 * and the coin effect and leaves the panel cleared and inactive.
 */
#include "game/meta/RewardPopup.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/meta/PrizePictures.h"
#include "game/ui/MoneyClaimFx.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiSprites.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"
#include "game/util/Utils.h"

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

constexpr int kSaveTag = 1;
// Distance between the centres of neighbouring parts; with plates 260 wide it leaves a gap of 40.
constexpr float kPartPitch = 300;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Build hands this to the coin effect as its template. Without a parent there is nothing to attach
// a coin to, so it returns null.
engine::GameObject* BuildCoinForFlight(engine::Transform* parent) {
    if (!parent)
        return nullptr;
    return &UiStyle::Icon(*parent, "Coin", UiIcons::Coin, {110, 110})->gameObject();
}

// One prize part: a round plate with the prize's picture.
ui::Image* BuildPart(engine::Transform& card, const char* name, std::string_view picture,
                     engine::Ref<engine::GameObject>& part) {
    ui::Image* plate = UiStyle::Box(card, name, {260, 260}, UiPalette::Header, 130);
    plate->raycastTarget = false;
    plate->rectTransform()->SetAnchoredPosition({0, 20});
    ui::Image* icon = UiStyle::Icon(plate->transform(), "Icon", picture, {200, 200});
    // The caller's reference gets the plate, so switching the part shows or hides plate and icon
    // together. The icon is returned so that the Init methods can change its picture.
    part = &plate->gameObject();
    part->SetActive(false);
    return icon;
}

}  // namespace

void RewardPopup::Awake() {
    _canvasGroup = GetComponent<ui::CanvasGroup>();
}

// Resets what is seen and what is stored. The coins must go back to 0 because InitCoin adds to the
// old total, and the parts must go off because Claim takes an active part as a prize to grant.
void RewardPopup::Clear() {
    if (_canvasGroup)
        _canvasGroup->alpha = 0;
    if (popup)
        popup->SetLocalScale({0, 0, 0});
    SetShown(coin, false);
    SetShown(skin, false);
    SetShown(backpack, false);
    _coinValue = 0;
    _unlockedSkin = Skin::None;
    _unlockedBackpack = BACKPACK::NONE;
    _showing = false;
}

void RewardPopup::InitCoin(int val) {
    SetShown(coin, true);
    // The sum is made in 64 bits and capped, as overflowing an int is undefined: 2,147,483,000
    // plus 1,000 gives 2,147,483,647.
    _coinValue = static_cast<int>(std::min<long long>(static_cast<long long>(_coinValue) + val, INT_MAX));
    if (coinVal)
        coinVal->text = Utils::ToFormatString(_coinValue);
    // A part that has just been switched on shifts the others, so the row is laid out again after
    // each prize.
    Arrange();
}

void RewardPopup::InitSkin(Skin id) {
    SetShown(skin, true);
    _unlockedSkin = id;
    if (skinIcon)
        skinIcon->sprite = world().System<UiSprites>().Get(PrizePictures::Skin(id));
    Arrange();
}

void RewardPopup::InitBackpack(BACKPACK id) {
    SetShown(backpack, true);
    _unlockedBackpack = id;
    if (backpackIcon)
        backpackIcon->sprite = world().System<UiSprites>().Get(PrizePictures::Backpack(id));
    Arrange();
}

void RewardPopup::Arrange() {
    std::vector<engine::GameObject*> shown;
    // This list fixes the order of the row from left to right.
    for (const auto& part : {coin, skin, backpack}) {
        if (part && part->activeSelf())
            shown.push_back(part.Get());
    }
    // Half of the row's span lies left of the centre: one part lands at 0, two at -150 and 150,
    // three at -300, 0 and 300.
    const float first = -kPartPitch * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (auto* rect = shown[index]->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({first + kPartPitch * static_cast<float>(index), 20});
    }
}

void RewardPopup::Show(float animInTime) {
    gameObject().SetActive(true);
    _showing = true;
    if (ui::CanvasGroup* group = _canvasGroup.Get()) {
        // A fade still running from Close would pull the alpha back to 0.
        engine::Tween::Kill(group);
        group->alpha = 0;
        ui::UiTweens::Fade(*group, 1, 0.7f * animInTime);
    }
    engine::Transform* node = popup.Get();
    if (!node)
        return;
    // A closing sequence still running on this node would end by clearing the prizes and hiding
    // the panel, so it has to go before the new one starts.
    engine::Tween::Kill(node);
    node->SetLocalScale({0, 0, 0});
    // The four steps take 0.4, 0.2, 0.2 and 0.2 of animInTime, which adds up to the whole: at 0.5
    // seconds the first stretch is reached after 0.2 and the resting size after 0.5. The target
    // set at the end is what a later Kill on the node goes by.
    engine::Tween::Sequence()
        .Append(engine::Tween::Scale(*node, Vec3{0.9f, 1.1f, 1}, 0.4f * animInTime))
        .Append(engine::Tween::Scale(*node, Vec3{1.1f, 0.9f, 1}, 0.2f * animInTime))
        .Append(engine::Tween::Scale(*node, Vec3{0.95f, 1.05f, 1}, 0.2f * animInTime))
        .Append(engine::Tween::Scale(*node, Vec3{1, 1, 1}, 0.2f * animInTime))
        .SetTarget(node);
}

void RewardPopup::Claim() {
    if (!_showing)
        return;
    // Dropped before anything is granted, so a second press or a call from a listener cannot grant
    // the prizes twice.
    _showing = false;
    GameManager* manager = Gm();
    // Taken before any coins are paid, so that the difference further down tells how many have
    // already reached the balance.
    const long long moneyBefore = manager ? manager->data.user.money : 0;
    const bool coins = coin && coin->activeSelf() && _coinValue > 0;
    if (coins) {
        if (MoneyClaimFx* fx = moneyClaimFx.Get()) {
            // The same effect serves later claims; without this each of them would add one more
            // save to a finished flight.
            fx->OnFinish.RemoveAll();
            // Once every coin has landed the balance in memory is the one already saved.
            fx->OnFinish.Add(this, kSaveTag, [] {
                if (GameManager* game = GameManager::Existing())
                    game->SaveNow();
            });
            fx->ClaimMoney(_coinValue, nullptr, kCoinFlights, kCoinInterval);
        } else if (manager) {
            manager->AddMoney(_coinValue);
        }
    }
    bool changedLook = false;
    if (manager) {
        UserData& user = manager->data.user;
        const int skinIndex = static_cast<int>(_unlockedSkin);
        // The index is checked against the list before it is used, so a value outside it leaves
        // the player's data alone.
        if (skin && skin->activeSelf() && skinIndex >= 0 &&
            skinIndex < static_cast<int>(user.skinStatus1.size())) {
            user.skinStatus1[static_cast<std::size_t>(skinIndex)] = 1;
            user.currentSkin1 = _unlockedSkin;
            changedLook = true;
        }
        const int backpackIndex = static_cast<int>(_unlockedBackpack);
        if (backpack && backpack->activeSelf() && backpackIndex >= 0 &&
            backpackIndex < static_cast<int>(user.backPackStatus1.size())) {
            user.backPackStatus1[static_cast<std::size_t>(backpackIndex)] = 1;
            user.currentBackpack = _unlockedBackpack;
            changedLook = true;
        }
    }
    if (changedLook) {
        // Sent once, after both items are in place, so a skin and a backpack won together cause a
        // single dispatch and listeners find both.
        if (EventGlobalManager* hub = Evm())
            hub->OnChangeSkin.Dispatch();
    }
    OnClaim.Dispatch();
    // Coins that have not landed yet (all of them, unless the flight has no coins to show).
    const long long landed = manager ? manager->data.user.money - moneyBefore : 0;
    // With a prize of 500 and no coin landed yet, landed is 0 and 500 count as in flight. If the
    // balance took all 500 at once, as AddMoney does without an effect, 0 remain.
    SaveClaim(coins ? static_cast<int>(std::max<long long>(0, _coinValue - landed)) : 0);
    Close(kCloseTime);
}

void RewardPopup::SaveClaim(int coinsInFlight) {
    if (GameManager* manager = Gm())
        manager->SaveNow(coinsInFlight);
}

void RewardPopup::Close(float time) {
    // The sequence may outlast the popup, so its callback holds a reference it can test.
    engine::Ref<RewardPopup> self(this);
    auto finish = [self] {
        if (!self)
            return;
        // Clearing waits for the end of the animation, so the prizes stay visible while the panel
        // shrinks.
        self->Clear();
        self->gameObject().SetActive(false);
    };
    if (ui::CanvasGroup* group = _canvasGroup.Get()) {
        engine::Tween::Kill(group);
        ui::UiTweens::Fade(*group, 0, 0.7f * time);
    }
    engine::Transform* node = popup.Get();
    if (!node) {
        // With no node to scale there is no sequence to carry the callback, so it runs at once.
        finish();
        return;
    }
    engine::Tween::Kill(node);
    // The steps take 0.33 and 0.67 of time: with kCloseTime that is about 0.12 seconds of swelling
    // and 0.23 of shrinking.
    engine::Tween::Sequence()
        .Append(engine::Tween::Scale(*node, 1.1f, 0.33f * time))
        .Append(engine::Tween::Scale(*node, 0.0f, 0.67f * time))
        .AppendCallback(finish)
        .SetTarget(node);
}

RewardPopup* RewardPopup::Build(engine::Transform& parent, UiPanelType owner, engine::Transform& moneyIcon) {
    engine::GameObject* holder = UiStyle::Stretched(parent, "rewardPopup");
    // Added before the popup, so that the lookup in Awake can find it.
    holder->AddComponent<ui::CanvasGroup>();
    auto* reward = holder->AddComponent<RewardPopup>();
    UiStyle::Dim(holder->transform());
    ui::Image* body = UiStyle::Body(holder->transform(), {880, 820});
    engine::Transform& card = body->transform();
    reward->popup = &card;
    UiStyle::Title(card, "title", "REWARD", 96, {800, 130})
        ->rectTransform()
        ->Place({0.5f, 1}, {800, 130}, {0, -70});

    ui::Image* coinIcon = BuildPart(card, "coin", UiIcons::Coin, reward->coin);
    // BuildPart has set reward->coin by now. The total hangs under that part, so both are shown
    // and hidden together.
    reward->coinVal = UiStyle::Title(reward->coin->transform(), "coinVal", "0", 64, {300, 90});
    reward->coinVal->rectTransform()->SetAnchoredPosition({0, -170});
    reward->skinIcon = BuildPart(card, "skin", UiIcons::Gift, reward->skin);
    reward->backpackIcon = BuildPart(card, "backpack", UiIcons::Gift, reward->backpack);

    reward->claimButton = UiStyle::Button(card, "Claim", "CLAIM", UiPalette::Confirm);
    reward->claimButton->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, UiStyle::kButtonSize, {0, 70});
    engine::Ref<RewardPopup> self(reward);
    reward->claimButton->onClick.AddListener("Claim", [self] {
        if (self)
            self->Claim();
    });
    UiStyle::RegisterButton(owner, "Claim", *reward->claimButton);

    // The coins fly over the panel and stay alive while it closes.
    engine::GameObject* effect = UiStyle::Stretched(parent, "moneyClaimFx");
    auto* fx = effect->AddComponent<MoneyClaimFx>();
    fx->moneyIcon = &moneyIcon;
    fx->spawnTrans = &coinIcon->transform();
    engine::GameObject* high = UiStyle::Element(card, "maxRd", {1, 1});
    high->GetComponent<ui::RectTransform>()->SetAnchoredPosition({260, 260});
    engine::GameObject* low = UiStyle::Element(card, "minRd", {1, 1});
    low->GetComponent<ui::RectTransform>()->SetAnchoredPosition({-260, -120});
    fx->maxRdTrans = &high->transform();
    fx->minRdTrans = &low->transform();
    fx->moneyIconTemplate = BuildCoinForFlight;
    reward->moneyClaimFx = fx;

    // Clear can zero the alpha only through this reference, so it is set first.
    reward->_canvasGroup = holder->GetComponent<ui::CanvasGroup>();
    reward->Clear();
    holder->SetActive(false);
    return reward;
}

}  // namespace game
