/*
 * Builds the run's screen and keeps its bar, life count and hint in step with the player and the
 * controller. RegisterTemplate hands the builder to PanelTemplates, and the builder fills the Refs
 * that the later calls test before use. Show gets the panel from GUIManager, binds it to the
 * player and lets Init set the current values; after that the signals of the player and the
 * controller bring in the changes. The hint hangs on a flag in the user data, so hiding it
 * outlasts this panel.
 */
#include "game/challenge/ChallengePlayScreen.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/challenge/ChallengePlayer.h"
#include "game/core/GameManager.h"
#include "game/popups/PauseButton.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {

constexpr float kProgressTweenTime = 0.3f;
// A lambda cannot be named again for removal as a member function can, so the hint's listener goes
// by this id.
constexpr int kTutListener = 1;
// Also places the icons beside the bar: 620 * 0.5 + 60 puts them 370 left and right of the centre,
// inside the strip's 860.
constexpr engine::Vec2 kBarSize{620, 56};

void BuildProgress(ChallengePlayScreen& screen, engine::Transform& root) {
    engine::GameObject* strip = UiStyle::Element(root, "progress", {860, 120});
    strip->GetComponent<engine::ui::RectTransform>()->Place({0.5f, 1}, {860, 120}, {0, -190});
    screen.progressSlider = UiStyle::Bar(strip->transform(), "progressSlider", kBarSize);
    UiStyle::Icon(strip->transform(), "startIcon", UiIcons::Play, {90, 90})
        ->rectTransform()
        ->SetAnchoredPosition({-kBarSize.x * 0.5f - 60, 0});
    UiStyle::Icon(strip->transform(), "finishIcon", UiIcons::Trophy, {100, 100})
        ->rectTransform()
        ->SetAnchoredPosition({kBarSize.x * 0.5f + 60, 0});
}

void BuildLives(ChallengePlayScreen& screen, engine::Transform& root) {
    engine::GameObject* lives = UiStyle::Element(root, "lives", {300, 130});
    // Top left: the top right corner is the pause button's.
    lives->GetComponent<engine::ui::RectTransform>()->Place({0, 1}, {300, 130}, {190, -330});
    UiStyle::Icon(lives->transform(), "heart", UiIcons::Heart, {110, 110})
        ->rectTransform()
        ->SetAnchoredPosition({-70, 0});
    screen.healthText = UiStyle::Title(lives->transform(), "healthText", "3", 96, {150, 130});
    screen.healthText->rectTransform()->SetAnchoredPosition({70, 0});
}

void BuildTut(ChallengePlayScreen& screen, engine::Transform& root) {
    engine::GameObject* hint = UiStyle::Element(root, "tut", {900, 420});
    hint->GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0}, {900, 420}, {0, 620});
    UiStyle::Icon(hint->transform(), "Hand", UiIcons::Hand, {170, 170})
        ->rectTransform()
        ->SetAnchoredPosition({0, 110});
    UiStyle::Title(hint->transform(), "Text", "DRAG TO RUN", 64, {900, 100})
        ->rectTransform()
        ->SetAnchoredPosition({0, -50});
    UiStyle::Title(hint->transform(), "Detail", "Reach the flags: a fall takes you back to the last one", 40,
                   {900, 80})
        ->rectTransform()
        ->SetAnchoredPosition({0, -140});
    // The parent of icon and texts is kept, so one SetActive switches the whole hint.
    screen.tut = hint;
}

engine::GameObject* BuildChallengePlayScreen(engine::Transform* parent) {
    auto* screen = UiStyle::MakePanel<ChallengePlayScreen>(parent, "ChallengePlayScreen");
    engine::Transform& root = screen->transform();
    UiStyle::Title(root, "title", "CHALLENGE", 88)->rectTransform()->Place({0.5f, 1}, {900, 130}, {0, -80});
    BuildProgress(*screen, root);
    BuildLives(*screen, root);
    BuildTut(*screen, root);
    PauseButton::AddTo(*screen);
    UiStyle::AddScreenFade(*screen);
    return &screen->gameObject();
}

}  // namespace

void ChallengePlayScreen::RegisterTemplate() {
    PanelTemplates::Register("ChallengePlayScreen", UiPanelType::ChallengePlayScreen,
                             BuildChallengePlayScreen);
}

ChallengePlayScreen* ChallengePlayScreen::Show(ChallengePlayer* player) {
    auto* panel = GUIManager::NewPanelAs<ChallengePlayScreen>(UiPanelType::ChallengePlayScreen);
    if (!panel)
        return nullptr;
    _instance = panel;
    // Has to happen before _player changes: UnregisterEvent finds the old player through it, and
    // afterwards that player's signal would keep this screen as a listener.
    if (panel->_player != player)
        panel->UnregisterEvent();
    panel->_player = player;
    panel->UIPanel::OnAppear();
    panel->Init();
    return panel;
}

void ChallengePlayScreen::RegisterEvent() {
    if (ChallengePlayer* player = _player.Get())
        player->onPlayerDead.Add(this, &ChallengePlayScreen::UpdateHealth);
    if (ChallengeGameController* course = ChallengeGameController::Instance.Get())
        course->onUpdateProgress.Add(this, &ChallengePlayScreen::UpdateProgress);
}

void ChallengePlayScreen::UnregisterEvent() {
    if (ChallengePlayer* player = _player.Get())
        player->onPlayerDead.Remove(this, &ChallengePlayScreen::UpdateHealth);
    if (ChallengeGameController* course = ChallengeGameController::Instance.Get())
        course->onUpdateProgress.Remove(this, &ChallengePlayScreen::UpdateProgress);
}

void ChallengePlayScreen::Init() {
    ChallengeGameController* course = ChallengeGameController::Instance.Get();
    if (progressSlider) {
        // A tween still running from the last update would overwrite the value set here.
        engine::Tween::Kill(progressSlider.Get());
        progressSlider->SetValue(course ? course->Progress() : 0);
    }
    UpdateHealth();
    GameManager* manager = Gm();
    const bool showTut = manager && manager->data.user.showChallengeTut;
    if (tut)
        tut->SetActive(showTut);
    if (showTut && course)
        course->onSetCheckpoint.Add(this, kTutListener, [this] { HideTut(); });
}

// Called from onSetCheckpoint at the first flag. Clearing the user flag makes later Inits, such as
// the one after a revive, leave the hint off, and removing the listener spares further checkpoints
// the call.
void ChallengePlayScreen::HideTut() {
    if (tut)
        tut->SetActive(false);
    if (GameManager* manager = Gm())
        manager->data.user.showChallengeTut = false;
    if (ChallengeGameController* course = ChallengeGameController::Instance.Get())
        course->onSetCheckpoint.Remove(this, kTutListener);
}

// onPlayerDead is dispatched after the life has been taken off, so the count read here is the new
// one. Without a player it shows 0.
void ChallengePlayScreen::UpdateHealth() {
    if (healthText)
        healthText->text = std::to_string(_player ? _player->Health() : 0);
}

void ChallengePlayScreen::UpdateProgress() {
    ChallengeGameController* course = ChallengeGameController::Instance.Get();
    if (!progressSlider || !course)
        return;
    // The old tween goes first, so two quick updates do not pull the bar to different values.
    engine::Tween::Kill(progressSlider.Get());
    engine::ui::UiTweens::Value(*progressSlider, course->Progress(), kProgressTweenTime);
}

void ChallengePlayScreen::OnDisappear() {
    UIPanel::OnDisappear();
    // A newer panel may have taken the place already; its entry must stay.
    if (_instance == this)
        _instance.Reset();
}

}  // namespace game
