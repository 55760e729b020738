#include "game/popups/PopupSetting.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

constexpr engine::Vec2 kBodySize{860, 820};
constexpr engine::Vec2 kSwitchSize{250, 116};

// One switch state: a colored pill with its word, laid over the switch button.
engine::GameObject* SwitchState(engine::Transform& button, const std::string& name, const std::string& word,
                                const engine::Color& color) {
    engine::ui::Image* pill = UiStyle::Box(button, name, kSwitchSize, color, kSwitchSize.y / 2);
    pill->raycastTarget = false;
    UiStyle::Title(pill->transform(), "Word", word, 60, kSwitchSize);
    return &pill->gameObject();
}

struct SwitchRow {
    VLButton* button;
    engine::GameObject* on;
    engine::GameObject* off;
};

SwitchRow MakeSwitchRow(engine::Transform& body, const std::string& name, std::string_view icon,
                        const std::string& caption, float y) {
    engine::GameObject* row = UiStyle::Element(body, name + "Row", {740, 150});
    row->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, y});
    UiStyle::Icon(row->transform(), "Icon", icon, {120, 120})
        ->rectTransform()
        ->SetAnchoredPosition({-300, 0});
    engine::ui::Label* label =
        UiStyle::Text(row->transform(), "Caption", caption, 64, UiPalette::TextDark, {360, 100});
    label->bold = true;
    label->alignH = engine::TextAlignH::Left;
    label->rectTransform()->SetAnchoredPosition({-40, 0});
    VLButton* button = UiStyle::Button(row->transform(), name, "", UiPalette::Disabled, kSwitchSize);
    button->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({245, 0});
    return {button, SwitchState(button->transform(), "On", "ON", UiPalette::Confirm),
            SwitchState(button->transform(), "Off", "OFF", UiPalette::Disabled)};
}

engine::GameObject* BuildPopupSetting(engine::Transform* parent) {
    auto* panel = UiStyle::MakePanel<PopupSetting>(parent, "PopupSetting");
    engine::Transform& top = panel->transform();
    UiStyle::Dim(top);
    engine::ui::Image* body = UiStyle::Body(top, kBodySize);
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "SETTINGS")->rectTransform()->SetAnchoredPosition({0, 300});

    SwitchRow sound = MakeSwitchRow(card, "SwitchSound", UiIcons::SoundOn, "Sound", 100);
    panel->soundOn = sound.on;
    panel->soundOff = sound.off;
    UiStyle::BindButton(*panel, *sound.button, "SwitchSound", &PopupSetting::SwitchSound);

    SwitchRow vibrate = MakeSwitchRow(card, "SwitchVibrate", UiIcons::Vibrate, "Vibration", -90);
    panel->vibrateOn = vibrate.on;
    panel->vibrateOff = vibrate.off;
    UiStyle::BindButton(*panel, *vibrate.button, "SwitchVibrate", &PopupSetting::SwitchVibrate);

    VLButton* close = UiStyle::Button(card, "Close", "OK", UiPalette::Confirm, {360, 140});
    close->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -290});
    UiStyle::BindButton(*panel, *close, "Close", &PopupSetting::Close);

    UiStyle::AddPopupAnimation(*panel, *body->rectTransform());
    return &panel->gameObject();
}

void SetShown(const engine::Ref<engine::GameObject>& picture, bool shown) {
    if (engine::GameObject* object = picture.Get())
        object->SetActive(shown);
}

}  // namespace

void PopupSetting::RegisterTemplate() {
    PanelTemplates::Register("PopupSetting", UiPanelType::PopupSetting, BuildPopupSetting);
}

PopupSetting* PopupSetting::Show() {
    auto* popup = GUIManager::NewPanelAs<PopupSetting>(UiPanelType::PopupSetting);
    if (!popup)
        return nullptr;
    _instance = popup;
    popup->OnAppear();
    return popup;
}

PopupSetting* PopupSetting::Instance() {
    return _instance.Get();
}

void PopupSetting::OnAppear() {
    UIPanel::OnAppear();
    ShowSettings();
}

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
}

void PopupSetting::SwitchSound() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    int& sound = manager->data.setting.sound;
    sound = sound == 1 ? 0 : 1;
    ApplySwitch(*manager);
}

void PopupSetting::SwitchVibrate() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    bool& haptic = manager->data.setting.haptic;
    haptic = !haptic;
    ApplySwitch(*manager);
}

void PopupSetting::ApplySwitch(GameManager& manager) {
    ShowSettings();
    manager.SaveNow();
    if (EventGlobalManager* hub = Evm())
        hub->OnUpdateSetting.Dispatch();
    AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::Close() {
    AudioAssistant::Shot(TypeSound::Button);
    UIPanel::Close();
}

void PopupSetting::OnDisappear() {
    UIPanel::OnDisappear();
    if (_instance.Get() == this)
        _instance = nullptr;
}

}  // namespace game
