/*
 * Lets the player set up a practice match and starts it. A press changes one field of options,
 * then Refresh rewrites the value words from it, so the labels are output and never read back.
 * OnAppear takes up the last practice's options, fitted to the number of themes. StartMatch copies
 * the options, closes the card and hands the copy to LevelFlow, by way of a scene load when
 * another scene is current.
 */
#include "game/screens/PopupPractice.h"

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdManager.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/LoadingManager.h"
#include "game/flow/LevelFlow.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

using engine::ui::RectTransform;

constexpr engine::Vec2 kBodySize{900, 1080};
constexpr engine::Vec2 kRowSize{800, 120};
constexpr engine::Vec2 kStepSize{96, 96};
constexpr engine::Vec2 kWordSize{300, 96};
// With a pitch of 150 the four rows stand at 250, 100, -50 and -200. Rows are 120 high, which
// leaves 30 between them.
constexpr float kFirstRowY = 250;
constexpr float kRowPitch = 150;

// Makes the row with its caption on the left and returns its transform, to which the caller adds
// the controls for the value. rowIndex counts from 0 at the top.
engine::Transform& MakeRow(engine::Transform& card, const std::string& name, const std::string& caption,
                           int rowIndex) {
    engine::GameObject* row = UiStyle::Element(card, name + "Row", kRowSize);
    row->GetComponent<RectTransform>()->SetAnchoredPosition(
        {0, kFirstRowY - kRowPitch * static_cast<float>(rowIndex)});
    engine::ui::Label* label =
        UiStyle::Text(row->transform(), "Caption", caption, 50, UiPalette::TextDark, {300, 100});
    label->bold = true;
    label->alignH = engine::TextAlignH::Left;
    label->rectTransform()->SetAnchoredPosition({-240, 0});
    return row->transform();
}

// The word starts empty; Refresh writes the value when the card appears.
engine::ui::Label* Word(engine::Transform& row, float x) {
    engine::ui::Label* word = UiStyle::Text(row, "Word", "", 46, UiPalette::TextDark, kWordSize);
    word->bold = true;
    word->rectTransform()->SetAnchoredPosition({x, 0});
    return word;
}

// The name serves both as the button's node name and as the name of its binding. The action is
// passed on to BindButton as it is, here a member function of PopupPractice.
template <typename Action>
void StepButton(PopupPractice& popup, engine::Transform& row, const char* name, const char* caption, float x,
                Action action) {
    VLButton* button = UiStyle::Button(row, name, caption, UiPalette::Primary, kStepSize);
    button->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
    UiStyle::BindButton(popup, *button, name, action);
}

// A value between a step back and a step on.
template <typename Back, typename On>
engine::ui::Label* Stepper(PopupPractice& popup, engine::Transform& row, const char* backName, Back back,
                           const char* onName, On on) {
    StepButton(popup, row, backName, "<", 30, back);
    StepButton(popup, row, onName, ">", 350, on);
    // 190 is the middle between the two buttons, (30 + 350) / 2, so a word of any length stays
    // centred between the arrows.
    return Word(row, 190);
}

// A value that turns to the next at each press.
template <typename Action>
engine::ui::Label* Switch(PopupPractice& popup, engine::Transform& row, const char* name, Action action) {
    // 416 is the full width of a stepper, 350 - 30 plus one button of 96, so switches and steppers
    // line up in a column around 190.
    VLButton* button = UiStyle::Button(row, name, "", UiPalette::Primary, {416, 96});
    button->GetComponent<RectTransform>()->SetAnchoredPosition({190, 0});
    UiStyle::BindButton(popup, *button, name, action);
    // The button's own caption shows the value, so it is returned as the word for Refresh to write
    // and no separate label is needed.
    engine::ui::Label* word = UiStyle::CaptionOf(*button);
    return word;
}

engine::GameObject* BuildPopupPractice(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupPractice>(parent, "PopupPractice");
    engine::Transform& top = popup->transform();
    UiStyle::Dim(top);
    engine::ui::Image* body = UiStyle::Body(top, kBodySize);
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "PRACTICE")->rectTransform()->SetAnchoredPosition({0, 420});
    UiStyle::Text(card, "Note", "No rewards, no records: just play.", 40, UiPalette::TextDark, {800, 70})
        ->rectTransform()
        ->SetAnchoredPosition({0, 340});
    // Each row takes its number from row++, so the order of these statements is the order on the
    // card, and a new row in between moves those below it down.
    int row = 0;
    popup->themeWord = Stepper(*popup, MakeRow(card, "Theme", "Arena", row++), "PreviousTheme",
                               &PopupPractice::PreviousTheme, "NextTheme", &PopupPractice::NextTheme);
    popup->botsWord = Stepper(*popup, MakeRow(card, "Bots", "Bots", row++), "FewerBots",
                              &PopupPractice::FewerBots, "MoreBots", &PopupPractice::MoreBots);
    popup->hazardWord = Switch(*popup, MakeRow(card, "Hazard", "Hazard", row++), "SwitchHazard",
                               &PopupPractice::SwitchHazard);
    popup->grabPackWord = Switch(*popup, MakeRow(card, "GrabPack", "Grab pack", row++), "SwitchGrabPack",
                                 &PopupPractice::SwitchGrabPack);
    VLButton* start = UiStyle::Button(card, "StartMatch", "START", UiPalette::Confirm, {420, 140});
    start->GetComponent<RectTransform>()->SetAnchoredPosition({0, -420});
    UiStyle::BindButton(*popup, *start, "Start", &PopupPractice::StartMatch);
    VLButton* close = UiStyle::IconButton(card, "Close", UiIcons::Close, {120, 120});
    close->GetComponent<RectTransform>()->Place({1, 1}, {120, 120}, {-20, -20});
    UiStyle::BindButton(*popup, *close, "Close", &PopupPractice::Close);
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
    return &popup->gameObject();
}

// A label that no longer resolves is skipped, so Refresh needs no checks of its own.
void SetWord(const engine::Ref<engine::ui::Label>& label, const std::string& word) {
    if (engine::ui::Label* text = label.Get())
        text->text = word;
}

// Signed on purpose: in StepTheme an unsigned count would turn the sum 0 - 1 into a huge number
// instead of a negative one.
int ThemeCount() {
    return static_cast<int>(PracticeThemes().size());
}

}  // namespace

void PopupPractice::RegisterTemplate() {
    PanelTemplates::Register("PopupPractice", UiPanelType::PopupPractice, BuildPopupPractice);
}

PopupPractice* PopupPractice::Show() {
    auto* popup = GUIManager::NewPanelAs<PopupPractice>(UiPanelType::PopupPractice);
    if (!popup)
        return nullptr;
    _instance = popup;
    popup->OnAppear();
    return popup;
}

void PopupPractice::OnAppear() {
    UIPanel::OnAppear();
    // The theme list may be shorter than when these options were chosen, and Refresh indexes it
    // without a range check, so the clamp has to come first.
    options = LevelFlow::LastPractice().Clamped(ThemeCount());
    Refresh();
}

void PopupPractice::OnDisappear() {
    UIPanel::OnDisappear();
    // A card that is no longer the recorded one must not wipe the record of its successor.
    if (_instance == this)
        _instance.Reset();
}

// Rewrites all four words, whichever field changed. When there are themes, options.theme must lie
// between 0 and their count less one; with none the word is a dash and the index is not used.
void PopupPractice::Refresh() {
    const std::vector<std::string> themes = PracticeThemes();
    SetWord(themeWord, themes.empty() ? "-" : themes[static_cast<std::size_t>(options.theme)]);
    SetWord(botsWord, std::to_string(options.bots));
    SetWord(hazardWord, PracticeHazardName(options.hazard));
    SetWord(grabPackWord, options.grabPack ? "ON" : "OFF");
}

// Wraps at both ends. With 4 themes, a step back from 0 gives -1 % 4 = -1, then (-1 + 4) % 4 = 3;
// a step on from 3 gives 0. The added count is needed because % keeps the sign of its left side in
// C++. With no themes the index stays as it is, which also avoids a division by zero.
void PopupPractice::StepTheme(int step) {
    const int count = ThemeCount();
    if (count > 0)
        options.theme = ((options.theme + step) % count + count) % count;
    AudioAssistant::Shot(TypeSound::Button);
    Refresh();
}

void PopupPractice::PreviousTheme() {
    StepTheme(-1);
}

void PopupPractice::NextTheme() {
    StepTheme(1);
}

// Unlike the theme, the number of bots stops at its bounds. A press at the limit still plays the
// sound and writes the same number again.
void PopupPractice::FewerBots() {
    options.bots = std::max(PracticeOptions::kMinBots, options.bots - 1);
    AudioAssistant::Shot(TypeSound::Button);
    Refresh();
}

void PopupPractice::MoreBots() {
    options.bots = std::min(PracticeOptions::kMaxBots, options.bots + 1);
    AudioAssistant::Shot(TypeSound::Button);
    Refresh();
}

void PopupPractice::SwitchHazard() {
    options.hazard = NextPracticeHazard(options.hazard);
    AudioAssistant::Shot(TypeSound::Button);
    Refresh();
}

void PopupPractice::SwitchGrabPack() {
    options.grabPack = !options.grabPack;
    AudioAssistant::Shot(TypeSound::Button);
    Refresh();
}

void PopupPractice::StartMatch() {
    // Copied before the card closes and captured by value below, so a start after a scene load
    // does not depend on this popup still being there.
    const PracticeOptions chosen = options;
    Close();
    // A practice match shows no ad, the banner neither.
    if (AdManager* ads = AdManager::Existing())
        ads->HideBanner();
    LoadingManager* loading = LoadingManager::Instance();
    // With no loading manager, or with the arena's scene already current, the match starts
    // directly. Otherwise the start goes along as the load's callback, and the return keeps it
    // from also running in the scene being left.
    if (loading && loading->currentScene != SceneIndex::Gameplay) {
        loading->LoadScene(
            SceneIndex::Gameplay, [chosen] { LevelFlow::StartPractice(chosen); }, false);
        return;
    }
    LevelFlow::StartPractice(chosen);
}

}  // namespace game
