/*
 * Shows how a practice match ended and offers a repeat or the way home. The builder leaves the
 * verdict and figures labels empty; Show opens the panel and fills them from the PracticeResult by
 * way of VerdictOf and FiguresOf, and the result itself is not kept. Again and Home both close the
 * card before they pass control on, to LevelFlow or to the game manager.
 */
#include "game/screens/PopupPracticeResult.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"
#include "game/util/Utils.h"

namespace game {

namespace {

using engine::ui::RectTransform;

constexpr engine::Vec2 kBodySize{860, 820};

engine::GameObject* BuildPopupPracticeResult(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupPracticeResult>(parent, "PopupPracticeResult");
    engine::Transform& top = popup->transform();
    UiStyle::Dim(top);
    engine::ui::Image* body = UiStyle::Body(top, kBodySize);
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "PRACTICE")->rectTransform()->SetAnchoredPosition({0, 300});
    engine::ui::Label* verdict = UiStyle::Title(card, "verdictText", "", 80, {780, 120});
    verdict->rectTransform()->SetAnchoredPosition({0, 170});
    popup->verdictText = verdict;
    engine::ui::Label* figures = UiStyle::Text(card, "figuresText", "", 52, UiPalette::TextDark, {780, 220});
    // FiguresOf yields two lines, which this spacing sets apart.
    figures->lineSpacing = 1.4f;
    figures->rectTransform()->SetAnchoredPosition({0, -10});
    popup->figuresText = figures;
    VLButton* again = UiStyle::Button(card, "Again", "AGAIN", UiPalette::Confirm, {340, 130});
    // The buttons are 340 wide and their centres 380 apart, so 40 stays free between them.
    again->GetComponent<RectTransform>()->SetAnchoredPosition({-190, -290});
    UiStyle::BindButton(*popup, *again, "Again", &PopupPracticeResult::Again);
    VLButton* home = UiStyle::Button(card, "Home", "HOME", UiPalette::Primary, {340, 130});
    home->GetComponent<RectTransform>()->SetAnchoredPosition({190, -290});
    UiStyle::BindButton(*popup, *home, "Home", &PopupPracticeResult::Home);
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
    return &popup->gameObject();
}

}  // namespace

void PopupPracticeResult::RegisterTemplate() {
    PanelTemplates::Register("PopupPracticeResult", UiPanelType::PopupPracticeResult,
                             BuildPopupPracticeResult);
}

std::string PopupPracticeResult::VerdictOf(const PracticeResult& result) {
    return result.won ? "YOU WON" : "YOU LOST";
}

// Joins both figures into one text with a line break, each value set in bold by tags that the
// label has to understand. With 3 knock-outs the first line ends in a bold 3.
std::string PopupPracticeResult::FiguresOf(const PracticeResult& result) {
    return "Knock-outs   <b>" + std::to_string(result.knockOuts) + "</b>\nTime   <b>" +
           Utils::ToLapTime(result.seconds) + "</b>";
}

PopupPracticeResult* PopupPracticeResult::Show(const PracticeResult& result) {
    auto* popup = GUIManager::NewPanelAs<PopupPracticeResult>(UiPanelType::PopupPracticeResult);
    if (!popup)
        return nullptr;
    _instance = popup;
    popup->OnAppear();
    // Written at every showing, so a panel that is used again cannot keep an earlier match's text.
    // A missing label is skipped and the card opens all the same.
    if (engine::ui::Label* verdict = popup->verdictText.Get())
        verdict->text = VerdictOf(result);
    if (engine::ui::Label* figures = popup->figuresText.Get())
        figures->text = FiguresOf(result);
    return popup;
}

void PopupPracticeResult::OnDisappear() {
    UIPanel::OnDisappear();
    if (_instance == this)
        _instance.Reset();
}

// No options are passed on: which match is repeated is up to LevelFlow.
void PopupPracticeResult::Again() {
    AudioAssistant::Shot(TypeSound::Button);
    Close();
    LevelFlow::PracticeAgain();
}

// Without a game manager this just closes the card.
void PopupPracticeResult::Home() {
    AudioAssistant::Shot(TypeSound::Button);
    Close();
    // The main screen rebuilds the player's next real level, as the pause menu's home does.
    if (GameManager* manager = Gm())
        manager->LeaveLevel();
}

}  // namespace game
