#include "game/screens/PopupUnlockProgress.h"

#include <cmath>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

PopupUnlockProgress* PopupUnlockProgress::Show(const SkinConfig& skin, float progress) {
    GUIManager* gui = GUIManager::Instance();
    auto* panel = gui ? dynamic_cast<PopupUnlockProgress*>(gui->NewPanel(UiPanelType::PopupUnlockProgress)) : nullptr;
    if (!panel) return nullptr;
    _instance = panel;
    panel->UIPanel::OnAppear();
    panel->Init(skin, progress);
    return panel;
}

void PopupUnlockProgress::Init(const SkinConfig& skin, float progress) {
    _skinId = skin.ID;
    _progress = progress;
    if (progressBar) progressBar->SetValue(progress);
    if (progressText) progressText->text = std::to_string(static_cast<int>(std::lround(progress * 100))) + "%";
}

void PopupUnlockProgress::OnDisappear() {
    UIPanel::OnDisappear();
    OnClose.Dispatch();
    if (_instance == this) _instance.Reset();
}

void PopupUnlockProgress::RegisterTemplate() {
    PanelTemplates::Register("PopupUnlockProgress", UiPanelType::PopupUnlockProgress, [](engine::Transform* parent) {
        auto* popup = UiStyle::MakePanel<PopupUnlockProgress>(parent, "PopupUnlockProgress");
        engine::Transform& root = popup->transform();
        UiStyle::Dim(root);
        engine::ui::Image* body = UiStyle::Body(root, {860, 760});
        engine::Transform& card = body->transform();
        UiStyle::Title(card, "title", "NEW SKIN", 90)->rectTransform()->Place({0.5f, 1}, {800, 140}, {0, -110});
        popup->progressBar = UiStyle::Bar(card, "progressBar", {640, 70});
        popup->progressBar->GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0.5f}, {640, 70}, {0, 40});
        popup->progressText = UiStyle::Text(card, "progressText", "0%", 64);
        popup->progressText->rectTransform()->Place({0.5f, 0.5f}, {640, 100}, {0, -60});
        VLButton* ok = UiStyle::Button(card, "okButton", "OK");
        ok->GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0}, UiStyle::kButtonSize, {0, 140});
        engine::Ref<PopupUnlockProgress> self(popup);
        ok->onClick.AddListener("Close", [self] {
            if (self) self->Close();
        });
        UiStyle::RegisterButton(UiPanelType::PopupUnlockProgress, "okButton", *ok);
        UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
        return &popup->gameObject();
    });
}

}  // namespace game
