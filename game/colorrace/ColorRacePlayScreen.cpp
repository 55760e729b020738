/*
 * Builds the play screen of the race and runs its two count-downs as routines. The builder makes
 * both displays hidden and hands their parts to the screen, and Show opens it. The race
 * controller's signals then drive it: onStartGame starts the numbers that end in "GO!", and
 * onStartCountDown fills the color panel and counts to the drop. The screen keeps its own time and
 * reports nothing back, so its waits must match the controller's timeline.
 */
#include "game/colorrace/ColorRacePlayScreen.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioAssistant.h"
#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/ColorSymbols.h"
#include "game/popups/PauseButton.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiSprites.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {

constexpr float kStartTimerSize = 300;
// The drop panel sits under the top edge, centred, leaving both top corners
// to the play screens' shared buttons.
constexpr engine::Vec2 kPanelSize{760, 230};
constexpr engine::Vec2 kPanelOffset{0, -300};
constexpr engine::Vec2 kSwatchSize{190, 190};

engine::GameObject* BuildColorRacePlayScreen(engine::Transform* parent) {
    auto* screen = UiStyle::MakePanel<ColorRacePlayScreen>(parent, "ColorRacePlayScreen");
    engine::Transform& root = screen->transform();

    engine::ui::Label* timer = UiStyle::Title(root, "startTimer", "3", kStartTimerSize,
                                              {kStartTimerSize * 2.4f, kStartTimerSize * 1.2f});
    timer->rectTransform()->Place({0.5f, 0.6f}, {kStartTimerSize * 2.4f, kStartTimerSize * 1.2f});
    timer->gameObject().SetActive(false);
    screen->startTimer = timer;

    engine::ui::Image* panel = UiStyle::Box(root, "countDown", kPanelSize, UiPalette::Panel, 48);
    panel->raycastTarget = false;
    panel->rectTransform()->Place({0.5f, 1}, kPanelSize, kPanelOffset);
    engine::Transform& at = panel->transform();
    // The swatch carries the symbol too, so the called color reads without its tint.
    engine::ui::Image* swatch = UiStyle::Box(at, "platformColorImage", kSwatchSize, UiPalette::TextLight, 36);
    swatch->raycastTarget = false;
    swatch->rectTransform()->Place({0, 0.5f}, kSwatchSize, {20, 0});
    engine::GameObject* symbolObject =
        UiStyle::Element(swatch->transform(), "platformSymbolImage", {150, 150});
    auto* symbol = symbolObject->AddComponent<engine::ui::Image>();
    symbol->preserveAspect = true;
    symbol->raycastTarget = false;
    engine::ui::Label* name = UiStyle::Text(at, "platformColorText", "", 78, UiPalette::TextDark, {340, 110});
    name->rectTransform()->Place({0, 0.5f}, {340, 110}, {230, 0});
    engine::ui::Label* number = UiStyle::Title(at, "countDownText", "4", 150, {150, 200});
    number->rectTransform()->Place({1, 0.5f}, {150, 200}, {-20, 0});
    screen->countDown = &panel->gameObject();
    screen->platformColorImage = swatch;
    screen->platformSymbolImage = symbol;
    screen->platformColorText = name;
    screen->countDownText = number;
    panel->gameObject().SetActive(false);

    PauseButton::AddTo(*screen);
    UiStyle::AddScreenFade(*screen);
    return &screen->gameObject();
}

}  // namespace

void ColorRacePlayScreen::RegisterTemplate() {
    PanelTemplates::Register("ColorRacePlayScreen", UiPanelType::ColorRacePlayScreen,
                             BuildColorRacePlayScreen);
}

ColorRacePlayScreen* ColorRacePlayScreen::Show() {
    auto* panel = GUIManager::NewPanelAs<ColorRacePlayScreen>(UiPanelType::ColorRacePlayScreen);
    if (!panel)
        return nullptr;
    _instance = panel;
    panel->UIPanel::OnAppear();
    panel->Init();
    return panel;
}

void ColorRacePlayScreen::Init() {
    if (engine::GameObject* panel = countDown.Get())
        panel->SetActive(false);
}

void ColorRacePlayScreen::RegisterEvent() {
    // Dropping an earlier registration first keeps a second call from adding the handlers twice,
    // which would start every count-down double.
    UnregisterEvent();
    ColorRaceGameController* race = ColorRaceGameController::Instance.Get();
    if (!race)
        return;
    race->onStartGame.Add(this, &ColorRacePlayScreen::OnGameStart);
    race->onStartCountDown.Add(this, &ColorRacePlayScreen::OnStartCountDown);
    // Set only once both handlers are in, so without a race UnregisterEvent has nothing to undo.
    _listening = true;
}

void ColorRacePlayScreen::UnregisterEvent() {
    if (!_listening)
        return;
    _listening = false;
    // The race can be gone before its screen; its signals went with it, and then only the flag
    // needs clearing.
    if (ColorRaceGameController* race = ColorRaceGameController::Instance.Get()) {
        race->onStartGame.Remove(this, &ColorRacePlayScreen::OnGameStart);
        race->onStartCountDown.Remove(this, &ColorRacePlayScreen::OnStartCountDown);
    }
}

void ColorRacePlayScreen::OnDisappear() {
    UIPanel::OnDisappear();
    // A newer screen may already have taken the slot in Show, and closing this one must not clear
    // it.
    if (_instance == this)
        _instance.Reset();
}

void ColorRacePlayScreen::PopIn(const std::string& text) {
    engine::ui::Label* label = startTimer.Get();
    if (!label)
        return;
    label->text = text;
    // Starting from zero makes each new number pop; OutBack overshoots full size before it
    // settles. The pop takes 0.25 s, well inside the second a number stays.
    label->transform().SetLocalScale(engine::Vec3(0, 0, 0));
    engine::Tween::Scale(label->transform(), 1.0f, kPopTime).SetEase(engine::Ease::OutBack);
}

void ColorRacePlayScreen::OnGameStart(int startDelay) {
    StartRoutine(StartCountDown(startDelay));
}

// With a startDelay of 3 the label shows 3, 2 and 1 for a second each, then "GO!" with the whistle
// at 3 s, and begins to shrink at 4 s. A delay of 0 goes straight to "GO!".
engine::Routine ColorRacePlayScreen::StartCountDown(int startDelay) {
    engine::ui::Label* label = startTimer.Get();
    if (!label)
        co_return;
    engine::Ref<engine::ui::Label> shown(label);
    label->gameObject().SetActive(true);
    for (int count = startDelay; count > 0; --count) {
        PopIn(std::to_string(count));
        co_await engine::WaitForSeconds{1};
    }
    PopIn("GO!");
    AudioAssistant::Shot(TypeSound::StartWhistle);
    co_await engine::WaitForSeconds{1};
    // The label may have been destroyed during the waits, so the reference is checked before use,
    // and again when the tween ends.
    if (!shown)
        co_return;
    engine::Tween::Scale(shown->transform(), 0.0f, kPopTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([shown] {
            if (shown)
                shown->gameObject().SetActive(false);
        });
}

void ColorRacePlayScreen::OnStartCountDown(int countDownTime, const ColorPlatformConfig* color) {
    // An earlier drop count-down left running would keep writing its numbers into the same label
    // and hide the panel in the middle of this one.
    StopAllRoutines();
    if (engine::GameObject* panel = countDown.Get())
        panel->SetActive(true);
    // Without a color the panel keeps its last name, tint and symbol but still counts.
    if (color) {
        if (engine::ui::Label* name = platformColorText.Get())
            name->text = color->colorName;
        if (engine::ui::Image* swatch = platformColorImage.Get())
            swatch->color = color->color;
        if (engine::ui::Image* symbol = platformSymbolImage.Get())
            symbol->sprite = world().System<UiSprites>().Get(ColorSymbols::PictureName(color->symbol));
    }
    StartRoutine(DropCountDown(countDownTime));
}

// Zero is shown too, so a countDownTime of 4 takes five passes: 4, 3, 2 and 1 each with a tick,
// then a silent 0 at 4 s, when the other colors drop. The panel hides a second later. The label is
// looked up again on each pass because it may vanish during a wait.
engine::Routine ColorRacePlayScreen::DropCountDown(int countDownTime) {
    for (int count = countDownTime; count >= 0; --count) {
        if (engine::ui::Label* number = countDownText.Get())
            number->text = std::to_string(count);
        if (count > 0)
            AudioAssistant::Shot(TypeSound::Tick);
        co_await engine::WaitForSeconds{1};
    }
    if (engine::GameObject* panel = countDown.Get())
        panel->SetActive(false);
}

}  // namespace game
