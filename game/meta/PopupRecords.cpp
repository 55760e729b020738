/*
 * Shows the player's best results as one block of text on a small popup. Show makes the panel and
 * calls OnAppear, which reads the user's data, turns it into caption and value pairs with LinesOf
 * and joins them into the label. The shared _instance is set by Show and given back in
 * OnDisappear.
 */
#include "game/meta/PopupRecords.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"
#include "game/util/Utils.h"

namespace game {

namespace {

constexpr engine::Vec2 kBodySize{860, 900};

// Each line ends in a newline, the last one too; the value goes in bold tags.
std::string Joined(const std::vector<PopupRecords::Line>& lines) {
    std::string text;
    for (const PopupRecords::Line& line : lines)
        text += line.caption + "   <b>" + line.value + "</b>\n";
    return text;
}

engine::GameObject* BuildPopupRecords(engine::Transform* parent) {
    auto* panel = UiStyle::MakePanel<PopupRecords>(parent, "PopupRecords");
    engine::Transform& top = panel->transform();
    UiStyle::Dim(top);
    engine::ui::Image* body = UiStyle::Body(top, kBodySize);
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "RECORDS")->rectTransform()->SetAnchoredPosition({0, 340});
    engine::ui::Label* text = UiStyle::Text(card, "recordsText", "", 50, UiPalette::TextDark, {780, 460});
    text->lineSpacing = 1.4f;
    text->rectTransform()->SetAnchoredPosition({0, 20});
    panel->recordsText = text;
    VLButton* close = UiStyle::Button(card, "Close", "OK", UiPalette::Confirm, {360, 130});
    close->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -340});
    UiStyle::BindButton(*panel, *close, "Close", &PopupRecords::Close);
    UiStyle::AddPopupAnimation(*panel, *body->rectTransform());
    return &panel->gameObject();
}

}  // namespace

// The two counts mark a missing record in different ways: 0 knock-outs shows a dash, but 0 lives
// lost is a real result and shows 0, so there only a negative value gives the dash.
std::vector<PopupRecords::Line> PopupRecords::LinesOf(const UserData& user) {
    return {
        {"Most knock-outs in a level", user.bestArenaKills > 0 ? std::to_string(user.bestArenaKills) : "-"},
        {"Fastest color race", Utils::ToLapTime(user.bestColorRaceSeconds)},
        {"Fastest challenge", Utils::ToLapTime(user.bestChallengeSeconds)},
        {"Fewest lives lost",
         user.fewestChallengeLivesLost >= 0 ? std::to_string(user.fewestChallengeLivesLost) : "-"},
    };
}

void PopupRecords::RegisterTemplate() {
    PanelTemplates::Register("PopupRecords", UiPanelType::PopupRecords, BuildPopupRecords);
}

PopupRecords* PopupRecords::Show() {
    auto* popup = GUIManager::NewPanelAs<PopupRecords>(UiPanelType::PopupRecords);
    if (!popup)
        return nullptr;
    _instance = popup;
    popup->OnAppear();
    return popup;
}

PopupRecords* PopupRecords::Instance() {
    return _instance.Get();
}

// The text is built on each showing, so new records appear without rebuilding the panel. Without a
// GameManager the lines come from a default UserData.
void PopupRecords::OnAppear() {
    UIPanel::OnAppear();
    const GameManager* manager = Gm();
    if (engine::ui::Label* text = recordsText.Get())
        text->text = Joined(LinesOf(manager ? manager->data.user : UserData{}));
}

void PopupRecords::Close() {
    AudioAssistant::Shot(TypeSound::Button);
    UIPanel::Close();
}

void PopupRecords::OnDisappear() {
    UIPanel::OnDisappear();
    // Only the popup that holds the slot clears it, so one that leaves late cannot drop its
    // successor.
    if (_instance.Get() == this)
        _instance = nullptr;
}

}  // namespace game
