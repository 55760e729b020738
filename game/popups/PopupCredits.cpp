/*
 * Builds and shows the credits popup: a card with the version, a list of licences and an OK
 * button. RegisterTemplate hands the builder to the panel templates, and Show then asks the GUI
 * manager for a panel, records it as the current instance and runs its opening. The credits text
 * is put together while the template is built, whereas the version line is written again at each
 * opening.
 */
#include "game/popups/PopupCredits.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

constexpr engine::Vec2 kBodySize{900, 1560};
constexpr float kLineSize = 34;

// Each credit takes two lines: the name in bold with its licence, then the holder at size 28
// instead of the label's 34. The text carries markup, so a credit's strings must not contain tags
// of their own.
std::string CreditLines() {
    std::string lines;
    for (const PopupCredits::Credit& credit : PopupCredits::Credits()) {
        lines +=
            "<b>" + credit.name + "</b>  " + credit.licence + "\n<size=28>" + credit.holder + "</size>\n";
    }
    return lines;
}

engine::GameObject* BuildPopupCredits(engine::Transform* parent) {
    auto* panel = UiStyle::MakePanel<PopupCredits>(parent, "PopupCredits");
    engine::Transform& top = panel->transform();
    UiStyle::Dim(top);
    engine::ui::Image* body = UiStyle::Body(top, kBodySize);
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "CREDITS")->rectTransform()->SetAnchoredPosition({0, 680});
    engine::ui::Label* version =
        UiStyle::Text(card, "Version", PopupCredits::VersionLine(), 44, UiPalette::TextDark, {800, 70});
    version->bold = true;
    version->rectTransform()->SetAnchoredPosition({0, 570});
    // Kept on the panel because OnAppear replaces the text; the one set here may still read
    // "Version unknown".
    panel->versionText = version;
    engine::ui::Label* list =
        UiStyle::Text(card, "Licences", CreditLines(), kLineSize, UiPalette::TextDark, {800, 1080});
    list->wrap = true;
    list->alignV = engine::TextAlignV::Top;
    list->rectTransform()->SetAnchoredPosition({0, -10});
    VLButton* close = UiStyle::Button(card, "Close", "OK", UiPalette::Confirm, {360, 130});
    close->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -660});
    UiStyle::BindButton(*panel, *close, "Close", &PopupCredits::Close);
    UiStyle::AddPopupAnimation(*panel, *body->rectTransform());
    return &panel->gameObject();
}

}  // namespace

// The list is built once, at the first call, and lives until the program ends, so the returned
// reference stays valid. A new entry shows up in the popup without further changes, since
// CreditLines walks the whole list.
const std::vector<PopupCredits::Credit>& PopupCredits::Credits() {
    static const std::vector<Credit> credits = {
        {"Quicksand", "SIL Open Font License 1.1", "The Quicksand Project Authors"},
        {"Dosis", "SIL Open Font License 1.1", "Edgar Tolentino, Pablo Impallari, Igino Marini"},
        {"DejaVu Sans", "DejaVu Fonts License (Bitstream Vera)",
         "Bitstream, Inc.; DejaVu changes public domain"},
        {"Noto Color Emoji", "SIL Open Font License 1.1", "Google LLC"},
        {"SDL2, SDL2_mixer, SDL2_ttf", "zlib License", "Sam Lantinga and the SDL contributors"},
        {"FreeType", "FreeType License", "The FreeType Project (www.freetype.org)"},
        {"Bullet Physics", "zlib License", "Erwin Coumans and the Bullet contributors"},
        {"JSON for Modern C++", "MIT License", "Niels Lohmann"},
        {"GLM", "MIT License", "G-Truc Creation"},
        {"stb", "MIT License / public domain", "Sean Barrett"},
        {"CLI11", "BSD 3-Clause License", "University of Cincinnati, Henry Schreiner"},
    };
    return credits;
}

// Uses the game manager if there is one and falls back to "Version unknown", so it can be called
// before the manager exists.
std::string PopupCredits::VersionLine() {
    const GameManager* manager = GameManager::Existing();
    return "Version " + (manager ? manager->GameVersion() : std::string("unknown"));
}

void PopupCredits::RegisterTemplate() {
    PanelTemplates::Register("PopupCredits", UiPanelType::PopupCredits, BuildPopupCredits);
}

// Returns null, leaving the recorded instance as it was, when the manager yields no panel. The
// instance is set before OnAppear, so code run by the opening can already find the popup through
// Instance.
PopupCredits* PopupCredits::Show() {
    auto* popup = GUIManager::NewPanelAs<PopupCredits>(UiPanelType::PopupCredits);
    if (!popup)
        return nullptr;
    _instance = popup;
    popup->OnAppear();
    return popup;
}

PopupCredits* PopupCredits::Instance() {
    return _instance.Get();
}

void PopupCredits::OnAppear() {
    UIPanel::OnAppear();
    // The version is known once the settings are read, after the template was built.
    if (engine::ui::Label* label = versionText.Get())
        label->text = VersionLine();
}

void PopupCredits::Close() {
    AudioAssistant::Shot(TypeSound::Button);
    UIPanel::Close();
}

void PopupCredits::OnDisappear() {
    UIPanel::OnDisappear();
    // A later Show may have recorded another popup by now; the test keeps this one's closing from
    // clearing that newer reference.
    if (_instance.Get() == this)
        _instance = nullptr;
}

}  // namespace game
