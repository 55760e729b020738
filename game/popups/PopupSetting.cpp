/*
 * Builds the settings popup and keeps its controls in step with the save data, which is the one
 * place the values live. The builder creates the rows, binds the buttons to the panel's methods
 * and stores the controls that change. A press or drag writes the new value into the game
 * manager's settings and goes through Apply, which redraws the controls from the data, saves and
 * notifies the listeners. ShowSettings is the only way from data to controls, both on appearing
 * and after a change, and it sets sliders silently so that this path does not loop.
 */
#include "game/popups/PopupSetting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/popups/PopupCredits.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

constexpr engine::Vec2 kBodySize{900, 1660};
constexpr engine::Vec2 kRowSize{800, 110};
constexpr engine::Vec2 kSwitchSize{250, 96};
constexpr engine::Vec2 kStepSize{84, 84};
// Rows go down from kFirstRowY by this step, which leaves 8 units between rows 110 high. Nine rows
// run from 600 to -344, and the body must also hold the title above them and the buttons below.
constexpr float kRowPitch = 118;
constexpr float kFirstRowY = 600;
constexpr float kCaptionSize = 50;

// One switch state: a colored pill with its word, laid over the switch button.
engine::GameObject* SwitchState(engine::Transform& button, const std::string& name, const std::string& word,
                                const engine::Color& color) {
    engine::ui::Image* pill = UiStyle::Box(button, name, kSwitchSize, color, kSwitchSize.y / 2);
    // The pill covers the whole button, so it takes no pointer hits itself and leaves the press to
    // the button beneath.
    pill->raycastTarget = false;
    UiStyle::Title(pill->transform(), "Word", word, 50, kSwitchSize);
    return &pill->gameObject();
}

// A row of the card: its icon and caption on the left, its control on the right.
engine::Transform& MakeRow(engine::Transform& body, const std::string& name, std::string_view icon,
                           const std::string& caption, int rowIndex) {
    // Measured from the row's centre, the icon spans -395 to -305 and the caption -290 to 40.
    // Controls must start to the right of that; the leftmost one, the - button of a slider row,
    // begins at 53.
    engine::GameObject* row = UiStyle::Element(body, name + "Row", kRowSize);
    row->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(
        {0, kFirstRowY - kRowPitch * static_cast<float>(rowIndex)});
    if (!icon.empty()) {
        UiStyle::Icon(row->transform(), "Icon", icon, {90, 90})
            ->rectTransform()
            ->SetAnchoredPosition({-350, 0});
    }
    engine::ui::Label* label =
        UiStyle::Text(row->transform(), "Caption", caption, kCaptionSize, UiPalette::TextDark, {330, 100});
    label->bold = true;
    label->alignH = engine::TextAlignH::Left;
    label->rectTransform()->SetAnchoredPosition({-125, 0});
    return row->transform();
}

// The button gets no caption of its own because the pills laid over it carry the words. At x 265
// and 250 wide it spans 140 to 390, just inside the row's right edge at 400.
VLButton* SwitchButton(engine::Transform& row, const std::string& name) {
    VLButton* button = UiStyle::Button(row, name, "", UiPalette::Disabled, kSwitchSize);
    button->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({265, 0});
    return button;
}

struct SwitchPictures {
    engine::GameObject* on;
    engine::GameObject* off;
};

// Builds both pictures and hides neither; ShowSettings later activates the one that matches the
// setting. The caller has to store both in the panel for that.
template <typename Action>
SwitchPictures OnOffSwitch(PopupSetting& panel, engine::Transform& row, const char* name, Action action) {
    VLButton* button = SwitchButton(row, name);
    UiStyle::BindButton(panel, *button, name, action);
    return {SwitchState(button->transform(), "On", "ON", UiPalette::Confirm),
            SwitchState(button->transform(), "Off", "OFF", UiPalette::Disabled)};
}

// A switch that shows a word of its own ("60 FPS", "HIGH"): returns the word's label.
template <typename Action>
engine::ui::Label* WordSwitch(PopupSetting& panel, engine::Transform& row, const char* name, Action action) {
    // The word starts out empty and is filled in by ShowSettings, so the returned label has to be
    // stored in the panel.
    VLButton* button = SwitchButton(row, name);
    UiStyle::BindButton(panel, *button, name, action);
    engine::ui::Image* pill =
        UiStyle::Box(button->transform(), "State", kSwitchSize, UiPalette::Primary, kSwitchSize.y / 2);
    pill->raycastTarget = false;
    return UiStyle::Title(pill->transform(), "Word", "", 44, kSwitchSize);
}

// A slider with a - and a + button on each side (presses for scripts and thumbs alike).
template <typename Down, typename Up>
engine::ui::Slider* StepSlider(PopupSetting& panel, engine::Transform& row, const char* name,
                               const char* downName, Down down, const char* upName, Up up) {
    // From left to right the - button spans 53 to 137, the bar 145 to 305 and the + button 313 to
    // 397. The gaps are only 8 units, so widening one part means moving the others.
    VLButton* minus = UiStyle::Button(row, downName, "-", UiPalette::Primary, kStepSize);
    minus->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({95, 0});
    UiStyle::BindButton(panel, *minus, downName, down);
    VLButton* plus = UiStyle::Button(row, upName, "+", UiPalette::Primary, kStepSize);
    plus->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({355, 0});
    UiStyle::BindButton(panel, *plus, upName, up);
    engine::ui::Slider* slider = UiStyle::Bar(row, name, {160, 44});
    slider->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({225, 0});
    // The bar is a control here and not just a display: the slider must accept input, and its
    // track image must catch the pointer for a drag to begin.
    slider->interactable = true;
    if (auto* track = slider->GetComponent<engine::ui::Image>())
        track->raycastTarget = true;
    return slider;
}

template <typename Action>
VLButton* CardButton(PopupSetting& panel, engine::Transform& card, const char* name, const char* caption,
                     const engine::Color& face, engine::Vec2 at, Action action) {
    VLButton* button = UiStyle::Button(card, name, caption, face, {380, 120});
    button->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(at);
    UiStyle::BindButton(panel, *button, name, action);
    return button;
}

// Builds the popup from top to bottom. Each MakeRow call raises row by one, so a row added between
// two others moves everything after it down, the buttons included. The controls are stored in the
// panel's fields because ShowSettings reaches them only there.
engine::GameObject* BuildPopupSetting(engine::Transform* parent) {
    auto* panel = UiStyle::MakePanel<PopupSetting>(parent, "PopupSetting");
    engine::Transform& top = panel->transform();
    UiStyle::Dim(top);
    engine::ui::Image* body = UiStyle::Body(top, kBodySize);
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "SETTINGS")->rectTransform()->SetAnchoredPosition({0, 730});

    int row = 0;
    panel->musicSlider =
        StepSlider(*panel, MakeRow(card, "Music", UiIcons::SoundOn, "Music", row++), "MusicSlider",
                   "MusicDown", &PopupSetting::MusicDown, "MusicUp", &PopupSetting::MusicUp);
    panel->effectsSlider =
        StepSlider(*panel, MakeRow(card, "Effects", UiIcons::SoundOn, "Effects", row++), "EffectsSlider",
                   "EffectsDown", &PopupSetting::EffectsDown, "EffectsUp", &PopupSetting::EffectsUp);
    SwitchPictures sound = OnOffSwitch(*panel, MakeRow(card, "SwitchSound", UiIcons::SoundOn, "Sound", row++),
                                       "SwitchSound", &PopupSetting::SwitchSound);
    panel->soundOn = sound.on;
    panel->soundOff = sound.off;
    SwitchPictures vibrate =
        OnOffSwitch(*panel, MakeRow(card, "SwitchVibrate", UiIcons::Vibrate, "Vibration", row++),
                    "SwitchVibrate", &PopupSetting::SwitchVibrate);
    panel->vibrateOn = vibrate.on;
    panel->vibrateOff = vibrate.off;
    panel->frameRateWord = WordSwitch(*panel, MakeRow(card, "FrameRate", UiIcons::Play, "Frame rate", row++),
                                      "SwitchFrameRate", &PopupSetting::SwitchFrameRate);
    panel->qualityWord = WordSwitch(*panel, MakeRow(card, "Quality", UiIcons::Star, "Graphics", row++),
                                    "SwitchQuality", &PopupSetting::SwitchQuality);
    panel->joystickSlider = StepSlider(
        *panel, MakeRow(card, "JoystickSize", UiIcons::Hand, "Joystick size", row++), "JoystickSlider",
        "JoystickSmaller", &PopupSetting::JoystickSmaller, "JoystickLarger", &PopupSetting::JoystickLarger);
    panel->joystickWord = WordSwitch(*panel, MakeRow(card, "JoystickMode", UiIcons::Hand, "Joystick", row++),
                                     "SwitchJoystickMode", &PopupSetting::SwitchJoystickMode);
    panel->reduceMotionWord =
        WordSwitch(*panel, MakeRow(card, "ReduceMotion", UiIcons::Pause, "Reduce motion", row++),
                   "SwitchReduceMotion", &PopupSetting::SwitchReduceMotion);

    // After nine rows this is 600 - 118 * 9 - 30 = -492, and the OK button below sits at -642.
    // Another row lowers both by 118, so kBodySize has to have room for it.
    const float buttonsY = kFirstRowY - kRowPitch * static_cast<float>(row) - 30;
    CardButton(*panel, card, "OpenPrivacyOptions", "PRIVACY", UiPalette::Primary, {-200, buttonsY},
               &PopupSetting::OpenPrivacyOptions);
    CardButton(*panel, card, "OpenCredits", "CREDITS", UiPalette::Primary, {200, buttonsY},
               &PopupSetting::OpenCredits);
    CardButton(*panel, card, "Close", "OK", UiPalette::Confirm, {0, buttonsY - 150}, &PopupSetting::Close);

    // The listeners hold a Ref and not the raw panel pointer, so a slider event that arrives after
    // the popup is destroyed does nothing.
    if (engine::ui::Slider* music = panel->musicSlider.Get()) {
        engine::Ref<PopupSetting> self(panel);
        music->onValueChanged.AddListener("SetMusicVolume", [self](float value) {
            if (self)
                self->SetMusicVolume(value);
        });
    }
    if (engine::ui::Slider* effects = panel->effectsSlider.Get()) {
        engine::Ref<PopupSetting> self(panel);
        effects->onValueChanged.AddListener("SetEffectsVolume", [self](float value) {
            if (self)
                self->SetEffectsVolume(value);
        });
    }
    if (engine::ui::Slider* joystick = panel->joystickSlider.Get()) {
        // The range has to be in place before ShowSettings puts the stored size on the slider. It
        // uses the same limits as SetJoystickSize, so each end of the bar is a size that can be
        // stored.
        joystick->minValue = kJoystickSizeMin;
        joystick->maxValue = kJoystickSizeMax;
        engine::Ref<PopupSetting> self(panel);
        joystick->onValueChanged.AddListener("SetJoystickSize", [self](float value) {
            if (self)
                self->SetJoystickSize(value);
        });
    }

    UiStyle::AddPopupAnimation(*panel, *body->rectTransform());
    return &panel->gameObject();
}

// A picture that was never built or is already destroyed is passed over; the two helpers below
// treat their controls the same way.
void SetShown(const engine::Ref<engine::GameObject>& picture, bool shown) {
    if (engine::GameObject* object = picture.Get())
        object->SetActive(shown);
}

void SetWord(const engine::Ref<engine::ui::Label>& label, const std::string& word) {
    if (engine::ui::Label* text = label.Get())
        text->text = word;
}

// Must not notify: the slider's listener would call a setter such as SetMusicVolume, whose Apply
// calls ShowSettings, which would set the slider again.
void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (engine::ui::Slider* bar = slider.Get())
        bar->SetValueWithoutNotify(value);
}

// Tenths, so that ten presses of + from 0 reach 1 exactly.
float RoundToTenth(float value) {
    // A dragged value also snaps to the grid on the next press: from 0.34, + gives 0.44 and so
    // 0.4, while - gives 0.24 and so 0.2.
    return std::round(value * 10.0f) / 10.0f;
}

}  // namespace

void PopupSetting::RegisterTemplate() {
    PanelTemplates::Register("PopupSetting", UiPanelType::PopupSetting, BuildPopupSetting);
}

PopupSetting* PopupSetting::Show() {
    auto* popup = GUIManager::NewPanelAs<PopupSetting>(UiPanelType::PopupSetting);
    if (!popup)
        return nullptr;
    // Recorded before OnAppear, so that code running during the appearance already finds the popup
    // through Instance.
    _instance = popup;
    popup->OnAppear();
    return popup;
}

PopupSetting* PopupSetting::Instance() {
    return _instance.Get();
}

// The settings are read afresh on each appearance, so a change made while the popup was away shows
// up.
void PopupSetting::OnAppear() {
    UIPanel::OnAppear();
    ShowSettings();
}

// Only reads the settings and never corrects them. Without a game manager the controls stay as
// they are.
void PopupSetting::ShowSettings() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    const SettingData& setting = manager->data.setting;
    SetShown(vibrateOn, setting.haptic);
    SetShown(vibrateOff, !setting.haptic);
    // A stored sound value other than 0 or 1 shows neither picture until the next press.
    SetShown(soundOn, setting.sound == 1);
    SetShown(soundOff, setting.sound == 0);
    SetSlider(musicSlider, setting.musicVolume);
    SetSlider(effectsSlider, setting.effectsVolume);
    SetSlider(joystickSlider, setting.joystickSize);
    // Only 1 counts as 60 FPS. Any other stored value reads as 30 FPS, in line with
    // SwitchFrameRate, which turns it into 1.
    SetWord(frameRateWord, setting.highPerformance == 1 ? "60 FPS" : "30 FPS");
    // The clamp keeps an out-of-range stored level from indexing outside the words: with three
    // levels, 7 shows as HIGH and -1 as LOW.
    SetWord(qualityWord,
            kQualityWords[static_cast<std::size_t>(std::clamp(setting.quality, 0, kQualityLevels - 1))]);
    SetWord(joystickWord, setting.joystickFloating ? "FLOATING" : "FIXED");
    SetWord(reduceMotionWord, setting.reduceMotion ? "ON" : "OFF");
}

// Like the other switches, changes the save data in place through a reference and leaves the rest
// to Apply. Without a game manager it returns before Apply, so the press does not even make a
// sound.
void PopupSetting::SwitchSound() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    int& sound = manager->data.setting.sound;
    sound = sound == 1 ? 0 : 1;
    Apply(*manager);
}

void PopupSetting::SwitchVibrate() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    bool& haptic = manager->data.setting.haptic;
    haptic = !haptic;
    Apply(*manager);
}

void PopupSetting::SwitchFrameRate() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    int& rate = manager->data.setting.highPerformance;
    rate = rate == 1 ? 0 : 1;
    Apply(*manager);
}

void PopupSetting::SwitchQuality() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    int& quality = manager->data.setting.quality;
    // Clamping first makes the step start from the level ShowSettings displays. With three levels,
    // a stored 7 counts as 2 and wraps to 0, and a stored -1 counts as 0 and moves to 1.
    quality = (std::clamp(quality, 0, kQualityLevels - 1) + 1) % kQualityLevels;
    Apply(*manager);
}

void PopupSetting::SwitchJoystickMode() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    bool& floating = manager->data.setting.joystickFloating;
    floating = !floating;
    Apply(*manager);
}

void PopupSetting::SwitchReduceMotion() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    bool& reduce = manager->data.setting.reduceMotion;
    reduce = !reduce;
    Apply(*manager);
}

// Reached both by dragging the slider and from StepMusic. It applies without the click because a
// drag sends many changes in a row, and the step buttons play their own sound.
void PopupSetting::SetMusicVolume(float volume) {
    GameManager* manager = Gm();
    if (!manager)
        return;
    manager->data.setting.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    Apply(*manager, false);
}

void PopupSetting::SetEffectsVolume(float volume) {
    GameManager* manager = Gm();
    if (!manager)
        return;
    manager->data.setting.effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    Apply(*manager, false);
}

void PopupSetting::SetJoystickSize(float size) {
    GameManager* manager = Gm();
    if (!manager)
        return;
    // A step past either end stops at the limit, so the step methods need no range check of their
    // own.
    manager->data.setting.joystickSize = std::clamp(size, kJoystickSizeMin, kJoystickSizeMax);
    Apply(*manager, false);
}

// Steps from the stored volume, not from the slider's position. At 1.0 a press of + asks for 1.1,
// which SetMusicVolume brings back to 1. The button sound plays even when the volume cannot move
// further.
void PopupSetting::StepMusic(float delta) {
    if (const GameManager* manager = Gm())
        SetMusicVolume(RoundToTenth(manager->data.setting.musicVolume + delta));
    AudioAssistant::Shot(TypeSound::Button);
}

// The sound is asked for last, after the new effects volume has been stored and dispatched, so the
// press lets the player hear the level just chosen.
void PopupSetting::StepEffects(float delta) {
    if (const GameManager* manager = Gm())
        SetEffectsVolume(RoundToTenth(manager->data.setting.effectsVolume + delta));
    AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::StepJoystick(float delta) {
    if (const GameManager* manager = Gm())
        SetJoystickSize(RoundToTenth(manager->data.setting.joystickSize + delta));
    AudioAssistant::Shot(TypeSound::Button);
}

// The caller must have written the new value already, since the controls, the save and the
// listeners all take it from the data. The click comes last, after listeners have been told of the
// change; turning the sound on or off therefore counts for this very press.
void PopupSetting::Apply(GameManager& manager, bool click) {
    ShowSettings();
    manager.SaveNow();
    // Without the event hub the change is still shown and saved, only not announced.
    if (EventGlobalManager* hub = Evm())
        hub->OnUpdateSetting.Dispatch();
    if (click)
        AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::OpenPrivacyOptions() {
    AudioAssistant::Shot(TypeSound::Button);
    // The callback may be unset; the press then makes its sound and does nothing else.
    if (const auto& open = GameLinks::Current().showPrivacyOptions)
        open();
}

void PopupSetting::OpenCredits() {
    AudioAssistant::Shot(TypeSound::Button);
    // The settings popup is not closed here, so the credits open while it is still up.
    PopupCredits::Show();
}

void PopupSetting::Close() {
    AudioAssistant::Shot(TypeSound::Button);
    UIPanel::Close();
}

void PopupSetting::OnDisappear() {
    UIPanel::OnDisappear();
    // A newer popup may have been recorded by now, and its entry must survive this one's end.
    if (_instance.Get() == this)
        _instance = nullptr;
}

}  // namespace game
