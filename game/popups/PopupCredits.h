#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

// The game's version and its credits: every font and library the game ships
// with, each with its licence, as their licences ask. Opened from the settings.
class PopupCredits : public UIPanel {
public:
    engine::Ref<engine::ui::Label> versionText;

    // One shipped piece of somebody else's work.
    struct Credit {
        std::string name;     // "SDL2"
        std::string licence;  // "zlib License"
        std::string holder;   // the copyright notice, short
    };
    // In the order shown: the fonts, then the libraries.
    static const std::vector<Credit>& Credits();
    // "Version 1.0.3": the settings' game version.
    static std::string VersionLine();

    static PopupCredits* Show();
    static PopupCredits* Instance();
    // Makes the template "PopupCredits" known to the panel manager.
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupCredits; }
    void OnAppear() override;
    void OnDisappear() override;
    void Close() override;

private:
    static inline engine::Ref<PopupCredits> _instance;
};

}  // namespace game
