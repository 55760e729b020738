/*
 * Builds the screen shown after a won level and runs its single claim. Show makes the panel and
 * passes the result through OnAppear to Init, which works out the plain reward and resets the
 * state of the showing. The player then takes the plain sum (Claim) or the multiplied one
 * (ClaimAds, then RewardMultipliedClaim), and gotReward lets only one of them through. Either way
 * the coin flight's OnFinish saves the game and leads to ShowRank, which picks what comes next.
 * _result carries the final reward and multiplier along to the rank popup.
 */
#include "game/screens/VictoryScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdManager.h"
#include "game/ads/PopupBreakAds.h"
#include "game/audio/VLVibrate.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/meta/PopupRank.h"
#include "game/popups/PopupNoInternet.h"
#include "game/replay/KillCamRequest.h"
#include "game/ui/MoneyClaimFx.h"
#include "game/ui/MoneyTween.h"
#include "game/screens/MultiplierBar.h"
#include "game/screens/LevelEndScreens.h"
#include "game/screens/SaveReplayButton.h"
#include "game/services/AnalyticManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"
#include "game/util/Utils.h"

namespace game {

namespace {

namespace ui = engine::ui;

// The coins of a claim have all landed: the reward is paid, and kept.
void SaveClaim() {
    if (GameManager* manager = GameManager::Existing())
        manager->SaveNow();
}

constexpr int kEventTag = 1;
constexpr const char* kBreakPlacement = "WinLevel";

// The follow-up ShowRank hands to LevelEnd::ShowTrophyTotal for the side modes. Does nothing while
// no showMainScreen link is installed.
void ShowMainScreen() {
    const GameLinks& links = GameLinks::Current();
    if (links.showMainScreen)
        links.showMainScreen(LEVEL_TYPE::DEFAULT);
}

// Handed to MoneyClaimFx as its coin template; without a parent there is no coin and the result is
// null.
engine::GameObject* BuildCoin(engine::Transform* parent) {
    if (!parent)
        return nullptr;
    return &UiStyle::Icon(*parent, "Coin", UiIcons::Coin, {110, 110})->gameObject();
}

engine::GameObject* BuildVictoryScreen(engine::Transform* parent) {
    auto* screen = UiStyle::MakePanel<VictoryScreen>(parent, "VictoryScreen");
    screen->openSound = TypeSound::OpenPopup;
    screen->closeSound = TypeSound::ClosePopup;
    engine::Transform& root = screen->transform();

    // The dancing winner stays in view above; the lower half darkens for the
    // reward, fading out upwards in thin bands so that no edge shows.
    constexpr float kShadeTop = 0.5f;
    constexpr float kFadeHeight = 0.16f;
    constexpr int kFadeBands = 12;
    constexpr float kShadeAlpha = 0.55f;
    // Band 0 is the solid body from the bottom to half height at alpha 0.55. The twelve bands
    // above it share the next 0.16 of the height and lose a thirteenth of the alpha each: band 1
    // spans 0.5 to about 0.513 at about 0.51, band 12 ends at 0.66 with about 0.04.
    for (int band = 0; band <= kFadeBands; ++band) {
        const bool body = band == 0;
        const float from = body ? 0.0f : kShadeTop + kFadeHeight * static_cast<float>(band - 1) / kFadeBands;
        const float to = kShadeTop + kFadeHeight * static_cast<float>(band) / kFadeBands;
        ui::Image* shade = UiStyle::Box(root, body ? "shade" : "shadeFade", {100, 100}, UiPalette::Dim, 0);
        shade->color.a = kShadeAlpha * (1.0f - static_cast<float>(band) / (kFadeBands + 1));
        // The shade is only a backdrop and must not catch presses.
        shade->raycastTarget = false;
        // The anchors are fractions of the root, and the zero size delta below makes the image
        // fill exactly that strip on any screen size.
        shade->rectTransform()->SetAnchors({0, from}, {1, to});
        shade->rectTransform()->SetSizeDelta({0, 0});
        shade->rectTransform()->SetAnchoredPosition({0, 0});
    }

    MoneyTween::Built counter = MoneyTween::Build(root);
    counter.counter->GetComponent<ui::RectTransform>()->Place({1, 1}, {340, 104}, {-50, -70});

    UiStyle::Title(root, "title", "VICTORY!", 150, {1000, 200})
        ->rectTransform()
        ->Place({0.5f, 1}, {1000, 200}, {0, -220});
    screen->levelLb = UiStyle::Title(root, "levelLb", "", 76, {900, 110});
    screen->levelLb->rectTransform()->Place({0.5f, 1}, {900, 110}, {0, -400});
    screen->newBestLb = UiStyle::Title(root, "newBestLb", "New best!", 64, {900, 90});
    screen->newBestLb->color = UiPalette::Gold;
    screen->newBestLb->rectTransform()->Place({0.5f, 1}, {900, 90}, {0, -500});

    engine::GameObject* reward = UiStyle::Element(root, "reward", {600, 150});
    reward->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {600, 150}, {0, -80});
    ui::Image* rewardIcon = UiStyle::Icon(reward->transform(), "rewardIcon", UiIcons::Coin, {140, 140});
    rewardIcon->rectTransform()->SetAnchoredPosition({-130, 0});
    screen->rewardLb = UiStyle::Title(reward->transform(), "rewardLb", "", 110, {360, 150});
    screen->rewardLb->alignH = engine::TextAlignH::Left;
    screen->rewardLb->rectTransform()->SetAnchoredPosition({130, 0});

    screen->multiplierBar = MultiplierBar::Build(root);
    screen->multiplierBar->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -300});

    VLButton* claimAds = UiStyle::Button(root, "claimAdsButton", "", UiPalette::Reward, {620, 180});
    claimAds->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -540});
    screen->claimAdsTxt = UiStyle::CaptionOf(*claimAds);
    // Shifted right to leave room for the badge at the button's left edge.
    if (screen->claimAdsTxt)
        screen->claimAdsTxt->rectTransform()->SetAnchoredPosition({50, 7});
    ui::Image* badge = UiStyle::Icon(claimAds->transform(), "adsIcon", UiIcons::Video, {110, 110});
    badge->rectTransform()->Place({0, 0.5f}, {110, 110}, {36, 7});
    screen->adsIcon = &badge->gameObject();
    UiStyle::BindButton(*screen, *claimAds, "claimAdsButton", "ClaimAds", &VictoryScreen::ClaimAds);

    screen->claimBtn = UiStyle::Button(root, "claimBtn", "CLAIM", UiPalette::Primary, {380, 130});
    // Clear of the banner's bar at the bottom.
    screen->claimBtn->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -700});
    // Starts hidden; Update brings it in once the claim delay has run out.
    screen->claimBtn->gameObject().SetActive(false);
    UiStyle::BindButton(*screen, *screen->claimBtn, "claimBtn", "Claim", &VictoryScreen::Claim);

    engine::Ref<VictoryScreen> self(screen);
    // Keeps the amount on the claim button in step with the bar while it moves.
    screen->multiplierBar->onValueChange.AddListener("UpdateMultiplyRewardValue", [self] {
        if (self)
            self->UpdateMultiplyRewardValue();
    });

    // The coin flight goes over everything else of the screen.
    engine::GameObject* effect = UiStyle::Stretched(root, "moneyClaimFx");
    auto* fx = effect->AddComponent<MoneyClaimFx>();
    fx->moneyIcon = &counter.coin->transform();
    fx->spawnTrans = &rewardIcon->transform();
    // The two 1 x 1 elements draw nothing and serve only as positions for the effect. As children
    // of the reward they move along with it.
    engine::GameObject* high = UiStyle::Element(reward->transform(), "maxRd", {1, 1});
    high->GetComponent<ui::RectTransform>()->SetAnchoredPosition({230, 220});
    engine::GameObject* low = UiStyle::Element(reward->transform(), "minRd", {1, 1});
    low->GetComponent<ui::RectTransform>()->SetAnchoredPosition({-330, -120});
    fx->maxRdTrans = &high->transform();
    fx->minRdTrans = &low->transform();
    fx->moneyIconTemplate = BuildCoin;
    screen->moneyClaimFx = fx;

    screen->saveReplay = SaveReplayButton::Build(root, UiPanelType::VictoryScreen);
    // Under the save-replay button's notice, on the same side.
    constexpr engine::Vec2 kKillCamSize{400, 104};
    screen->killCamBtn = UiStyle::Button(root, "killCamButton", "KILL CAM", UiPalette::Primary, kKillCamSize);
    screen->killCamBtn->GetComponent<ui::RectTransform>()->Place({0, 1}, kKillCamSize, {50, -240});
    UiStyle::BindButton(*screen, *screen->killCamBtn, "killCamButton", "KillCam",
                        &VictoryScreen::WatchKillCam);

    UiStyle::AddScreenFade(*screen);
    return &screen->gameObject();
}

}  // namespace

// _instance is set before OnAppear, so code that runs during the appearance already finds this
// screen. Null when the panel cannot be made.
VictoryScreen* VictoryScreen::Show(const LevelResult& result) {
    auto* panel = GUIManager::NewPanelAs<VictoryScreen>(UiPanelType::VictoryScreen);
    if (!panel)
        return nullptr;
    _instance = panel;
    panel->OnAppear(result);
    return panel;
}

void VictoryScreen::OnAppear(const LevelResult& result) {
    if (root)
        root->SetEnabled(true);
    UIPanel::OnAppear();
    Init(result);
}

// Readies the screen for one showing. Every field a claim changes is set again here, because the
// claim methods alter rewardGold, _result and gotReward in place.
void VictoryScreen::Init(const LevelResult& result) {
    _result = result;
    rewardGold = GameManager::PlainWinReward(result.kills);
    // The plain sum at multiplier 1 is what the rank popup gets unless RewardMultipliedClaim
    // overwrites both values.
    _result.reward = rewardGold;
    _result.multiplier = 1;
    GameManager* manager = Gm();
    // Without a manager the level falls back to 1, for the label, the replay's name and the event
    // alike.
    const int level = manager ? manager->data.user.level : 1;
    const SceneIndex scene = LevelEnd::CurrentScene();
    if (levelLb) {
        switch (scene) {
            case SceneIndex::Challenge:
                levelLb->text = "Challenge";
                break;
            case SceneIndex::ColorRace:
                levelLb->text = "Color Race";
                break;
            case SceneIndex::Gameplay:
                levelLb->text =
                    _result.levelType == LEVEL_TYPE::BONUS ? "Bonus Level" : "Level " + std::to_string(level);
                break;
            default:
                break;
        }
    }
    if (SaveReplayButton* save = saveReplay.Get())
        save->Prepare(scene, level, _result.levelType);
    // An arena level's knock-outs; a bonus level survived without one has nothing to show.
    if (VLButton* killCam = killCamBtn.Get())
        killCam->gameObject().SetActive(scene == SceneIndex::Gameplay && result.kills > 0 &&
                                        KillCamRequest::Possible());
    if (engine::ui::Label* newBest = newBestLb.Get())
        newBest->gameObject().SetActive(manager && manager->lastBest.any());
    if (rewardLb)
        rewardLb->text = Utils::ToFormatString(rewardGold);
    gotReward = false;
    timer = kClaimDelay;
    if (claimBtn)
        claimBtn->gameObject().SetActive(false);
    VLVibrate::Haptic(VlHapticTypes::Success);
    // Only the arena event carries a level number; the other scenes put their name into the event
    // itself.
    if (scene == SceneIndex::Gameplay) {
        AnalyticManager::LogEvent("WinLevel", "level", std::to_string(level));
    } else {
        AnalyticManager::LogEvent("Win" + std::string(SceneIndexName(scene)));
    }
    if (multiplierBar)
        multiplierBar->StartAnim();
    // The free first claim needs no ad, so the video badge is hidden, and Update holds the plain
    // claim button back for the whole showing.
    _isFree = manager && manager->FreeFirstTimeAvailable(kFreeRewardKey);
    if (adsIcon)
        adsIcon->SetActive(!_isFree);
    if (AdManager* ads = AdManager::Instance())
        ads->ShowBanner(AdsNetwork::Admob);
}

void VictoryScreen::Update() {
    timer -= engine::Time::deltaTime();
    // The activeSelf test makes Show run once instead of on each frame after the delay.
    if (timer < 0 && !gotReward && !_isFree && claimBtn && !claimBtn->gameObject().activeSelf())
        claimBtn->Show(false);
}

void VictoryScreen::WatchKillCam() {
    // Nothing in the run may change for it: the app comes back to this very moment.
    KillCamRequest::Ask();
}

void VictoryScreen::UpdateMultiplyRewardValue() {
    // With a rewardGold of 50 and the bar at 3 this reads "CLAIM 150". It relies on rewardGold
    // still being the plain sum, which holds until RewardMultipliedClaim multiplies it.
    if (claimAdsTxt && multiplierBar)
        claimAdsTxt->text = "CLAIM " + std::to_string(rewardGold * multiplierBar->CurrentMultiplier());
}

// Takes the plain reward: coin flight, save, then the break card or an interstitial, then the
// rank.
void VictoryScreen::Claim() {
    if (gotReward)
        return;
    // Checked before gotReward is set, so the player can claim again once the network is back.
    if (!GameManager::NetworkAvailable()) {
        PopupNoInternet::Show();
        return;
    }
    gotReward = true;
    if (MoneyClaimFx* fx = moneyClaimFx.Get()) {
        engine::Ref<VictoryScreen> self(this);
        // Drops listeners left from an earlier flight, which would otherwise save and move on a
        // second time.
        fx->OnFinish.RemoveAll();
        fx->OnFinish.Add(this, kEventTag, [self] {
            // Saving does not touch the screen, so it runs even when self has become empty; only
            // the step to the rank needs the screen.
            SaveClaim();
            auto showRank = [self] {
                if (self)
                    self->ShowRank();
            };
            // When the card is shown it receives showRank as its follow-up, so returning here
            // keeps the rank from opening twice.
            if (PopupBreakAds::Show(kBreakPlacement, showRank))
                return;
            // Without the break card the interstitial is still tried and the flow goes on.
            if (AdManager* ads = AdManager::Instance())
                ads->TryShowInterstitialAd(kBreakPlacement, false);
            showRank();
        });
        fx->ClaimMoney(rewardGold, nullptr, kCoins, kCoinInterval);
    }
    VLVibrate::Haptic(VlHapticTypes::SoftImpact);
}

// Leads to the multiplied reward, at once when the first claim is free, otherwise from the
// rewarded ad's callback. gotReward is not set here, so an ad that pays nothing leaves both claims
// open.
void VictoryScreen::ClaimAds() {
    if (gotReward)
        return;
    if (!GameManager::NetworkAvailable()) {
        PopupNoInternet::Show();
        return;
    }
    if (_isFree) {
        RewardMultipliedClaim();
        return;
    }
    engine::Ref<VictoryScreen> self(this);
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowRewardedAds("ClaimX3", [self] {
            if (self)
                self->RewardMultipliedClaim();
        });
    }
}

void VictoryScreen::RewardMultipliedClaim() {
    // The plain claim may have been taken while the ad played: one claim per showing.
    if (gotReward)
        return;
    // The bar stops before its multiplier is read, so the value paid is the one it rests on. A
    // later change event would also put the already multiplied sum through the multiplier again on
    // the caption.
    if (multiplierBar)
        multiplierBar->StopAnim();
    AnalyticManager::LogEvent("ClaimAds");
    gotReward = true;
    if (multiplierBar) {
        // A plain 50 at multiplier 3 makes rewardGold and _result.reward 150, so the coins paid
        // and the rank popup agree.
        _result.multiplier = multiplierBar->CurrentMultiplier();
        rewardGold *= _result.multiplier;
        _result.reward = rewardGold;
    }
    // The free claim is spent only here, when it is really taken; a showing that ends without it
    // leaves it available.
    if (_isFree) {
        if (GameManager* manager = Gm())
            manager->SpendFreeFirstTime(kFreeRewardKey);
    }
    if (MoneyClaimFx* fx = moneyClaimFx.Get()) {
        engine::Ref<VictoryScreen> self(this);
        fx->OnFinish.RemoveAll();
        // Unlike after the plain claim, no break card or interstitial comes in between: the rank
        // follows the save directly.
        fx->OnFinish.Add(this, kEventTag, [self] {
            SaveClaim();
            if (self)
                self->ShowRank();
        });
        fx->ClaimMoney(rewardGold, nullptr, kCoins, kCoinInterval);
    }
    VLVibrate::Haptic(VlHapticTypes::SoftImpact);
}

// The arena goes on to the rank popup and this method leaves the screen open beneath it. Other
// scenes go to the trophy total, and the screen closes only when ShowTrophyTotal reports true.
void VictoryScreen::ShowRank() {
    const SceneIndex scene = LevelEnd::CurrentScene();
    if (scene == SceneIndex::Gameplay) {
        PopupRank::Show(_result, true);
    } else if (LevelEnd::ShowTrophyTotal(scene, ShowMainScreen)) {
        Close();
    }
}

void VictoryScreen::OnDisappear() {
    UIPanel::OnDisappear();
    // Cleared only while it still points here, so a screen shown since then keeps its place as the
    // current one.
    if (_instance == this)
        _instance.Reset();
}

void VictoryScreen::RegisterTemplate() {
    PanelTemplates::Register("VictoryScreen", UiPanelType::VictoryScreen, BuildVictoryScreen);
}

}  // namespace game
