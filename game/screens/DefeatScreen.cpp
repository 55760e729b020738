/*
 * Builds the lose panel in code and runs its two exits. Show makes the panel, records it as the
 * open one and passes the result through OnAppear to Init, which sets the texts and restarts the
 * timer that Update counts down to reveal the retry button. The result kept by Init later decides
 * what Revive does, and ClaimGold hands it to the rank popup. Both exits branch on the scene
 * loaded when they run, not on one remembered from the opening.
 */
#include "game/screens/DefeatScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"
#include "game/meta/PopupRank.h"
#include "game/ui/MoneyTween.h"
#include "game/screens/LevelEndScreens.h"
#include "game/screens/SaveReplayButton.h"
#include "game/services/AnalyticManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

namespace ui = engine::ui;

// Given to the trophy popup as its close action. It holds no pointer to the screen, which
// ClaimGold closes as soon as that popup is open.
void Retry() {
    if (GameManager* manager = GameManager::Instance())
        manager->Retry();
}

engine::GameObject* BuildDefeatScreen(engine::Transform* parent) {
    auto* screen = UiStyle::MakePanel<DefeatScreen>(parent, "DefeatScreen");
    engine::Transform& root = screen->transform();
    ui::Image* shade = UiStyle::Dim(root);
    shade->color.a = 0.6f;

    MoneyTween::Built counter = MoneyTween::Build(root);
    counter.counter->GetComponent<ui::RectTransform>()->Place({1, 1}, {340, 104}, {-50, -70});

    ui::Label* title = UiStyle::Title(root, "title", "OOPS!", 150, {1000, 200});
    title->color = UiPalette::Danger;
    title->rectTransform()->Place({0.5f, 1}, {1000, 200}, {0, -300});
    screen->levelLb = UiStyle::Title(root, "levelLb", "", 76, {900, 110});
    screen->levelLb->rectTransform()->Place({0.5f, 1}, {900, 110}, {0, -480});
    UiStyle::Icon(root, "fallenIcon", UiIcons::EnemyDown, {300, 300})
        ->rectTransform()
        ->SetAnchoredPosition({0, 120});

    screen->skipLevelButton =
        UiStyle::Button(root, "skipLevelButton", "REVIVE", UiPalette::Reward, {620, 180});
    screen->skipLevelButton->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -300});
    screen->reviveText = UiStyle::CaptionOf(*screen->skipLevelButton);
    // The caption moves right because the ads icon takes the left end of the button.
    if (screen->reviveText)
        screen->reviveText->rectTransform()->SetAnchoredPosition({50, 7});
    UiStyle::Icon(screen->skipLevelButton->transform(), "adsIcon", UiIcons::Video, {110, 110})
        ->rectTransform()
        ->Place({0, 0.5f}, {110, 110}, {36, 7});
    UiStyle::BindButton(*screen, *screen->skipLevelButton, "skipLevelButton", "SkipLevel",
                        &DefeatScreen::SkipLevel);

    screen->retryButton = UiStyle::Button(root, "retryButton", "RETRY", UiPalette::Primary, {460, 150});
    screen->retryButton->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -520});
    engine::Transform& retry = screen->retryButton->transform();
    // Here the coin and the amount take the right end, so the caption moves left instead.
    if (ui::Label* caption = UiStyle::CaptionOf(*screen->retryButton))
        caption->rectTransform()->SetAnchoredPosition({-50, 7});
    UiStyle::Icon(retry, "coinIcon", UiIcons::Coin, {70, 70})
        ->rectTransform()
        ->Place({1, 0.5f}, {70, 70}, {-108, 7});
    UiStyle::Title(retry, "bonus", "+" + std::to_string(DefeatScreen::kConsolation), 44, {90, 70})
        ->rectTransform()
        ->Place({1, 0.5f}, {90, 70}, {-22, 7});
    screen->retryButton->gameObject().SetActive(false);
    UiStyle::BindButton(*screen, *screen->retryButton, "retryButton", "ClaimGold", &DefeatScreen::ClaimGold);

    screen->saveReplay = SaveReplayButton::Build(root, UiPanelType::DefeatScreen);

    UiStyle::AddScreenFade(*screen);
    return &screen->gameObject();
}

}  // namespace

DefeatScreen* DefeatScreen::Show(const LevelResult& result) {
    auto* panel = GUIManager::NewPanelAs<DefeatScreen>(UiPanelType::DefeatScreen);
    if (!panel)
        return nullptr;
    // Recorded before OnAppear, so Instance() already returns this screen while Init runs.
    _instance = panel;
    panel->OnAppear(result);
    return panel;
}

void DefeatScreen::OnAppear(const LevelResult& result) {
    UIPanel::OnAppear();
    Init(result);
}

void DefeatScreen::Init(const LevelResult& result) {
    _result = result;
    timer = kRetryDelay;
    GameManager* manager = Gm();
    const int level = manager ? manager->data.user.level : 1;
    std::string title;
    std::string revive = "REVIVE";
    switch (LevelEnd::CurrentScene()) {
        case SceneIndex::Challenge:
            title = "Challenge";
            break;
        case SceneIndex::ColorRace:
            title = "Color Race";
            break;
        case SceneIndex::Gameplay:
            title = "Level " + std::to_string(level);
            // Any arena level type but DEFAULT gets the SKIP caption; Revive makes the same test,
            // so caption and effect have to change together.
            if (_result.levelType != LEVEL_TYPE::DEFAULT)
                revive = "SKIP";
            break;
        default:
            break;
    }
    if (SaveReplayButton* save = saveReplay.Get())
        save->Prepare(LevelEnd::CurrentScene(), level, _result.levelType);
    // A scene outside the switch leaves title empty, and the label then keeps the text it has.
    if (levelLb && !title.empty())
        levelLb->text = title;
    if (reviveText)
        reviveText->text = revive;
    // Update only ever shows this button, so a second Init on the same panel has to hide it again
    // or the delay would be lost.
    if (retryButton)
        retryButton->gameObject().SetActive(false);
    if (manager)
        manager->SaveNow();
    if (AdManager* ads = AdManager::Instance())
        ads->ShowBanner(AdsNetwork::Admob);
}

void DefeatScreen::Update() {
    timer -= engine::Time::deltaTime();
    // The timer goes on falling after the delay; the activeSelf test keeps Show from running again
    // on each later frame. With frames of 0.5 s the timer reaches exactly 0 on the sixth, and the
    // button shows on the seventh.
    if (timer < 0 && retryButton && !retryButton->gameObject().activeSelf())
        retryButton->Show(false);
}

void DefeatScreen::ClaimGold() {
    if (AdManager* ads = AdManager::Instance())
        ads->TryShowInterstitialAd("ClaimGoldLose", false);
    if (GameManager* manager = Gm()) {
        // The money is added before SaveNow so that the save includes it, and both come before a
        // popup takes over.
        manager->AddMoney(kConsolation);
        manager->SaveNow();
    }
    const SceneIndex scene = LevelEnd::CurrentScene();
    if (scene == SceneIndex::Gameplay) {
        PopupRank::Show(_result, false);
    } else if (LevelEnd::ShowTrophyTotal(scene, Retry)) {
        Close();
    }
}

void DefeatScreen::SkipLevel() {
    // The ad ends some time after this call returns, when the screen may be gone. The callback
    // therefore tests a Ref instead of using a raw this.
    engine::Ref<DefeatScreen> self(this);
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowRewardedAds("SkipLevel", [self] {
            if (self)
                self->Revive();
        });
    }
}

// Runs only from the rewarded ad's callback. The side modes and an ordinary arena level put the
// player back into the same run and hide the screen; an arena bonus level moves on to the next
// level instead. A scene outside the switch changes nothing.
void DefeatScreen::Revive() {
    switch (LevelEnd::CurrentScene()) {
        case SceneIndex::Challenge:
            LevelFlow::Revive(SceneIndex::Challenge);
            AnalyticManager::LogEvent("LoseChallenge");
            Hide();
            break;
        case SceneIndex::ColorRace:
            LevelFlow::Revive(SceneIndex::ColorRace);
            AnalyticManager::LogEvent("LoseColorRace");
            Hide();
            break;
        case SceneIndex::Gameplay:
            AnalyticManager::LogEvent("SkipLv");
            if (_result.levelType != LEVEL_TYPE::DEFAULT) {
                if (GameManager* manager = GameManager::Instance())
                    manager->NextLevel();
            } else {
                LevelFlow::Revive(SceneIndex::Gameplay);
                Hide();
            }
            break;
        default:
            break;
    }
}

void DefeatScreen::OnDisappear() {
    UIPanel::OnDisappear();
    // Show may have recorded a newer screen before this one leaves; the test keeps that newer
    // entry from being cleared.
    if (_instance == this)
        _instance.Reset();
}

void DefeatScreen::RegisterTemplate() {
    PanelTemplates::Register("DefeatScreen", UiPanelType::DefeatScreen, BuildDefeatScreen);
}

}  // namespace game
