#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/ui/UIPanel.h"

namespace game {

// The rating request: a row of stars pops in one after another, "rate"
// opens the game's page on the store, "later" just closes. The game manager
// opens it when the player reaches level 5. Closing it always sets the time
// scale back to 1.
class PopupRate : public UIPanel {
public:
    std::vector<engine::Ref<engine::Transform>> stars;  // in the order they pop in

    // Seconds between two stars starting to pop.
    static constexpr float kStarInterval = 0.1f;

    static PopupRate* Show();
    // The open popup, or null.
    static PopupRate* Instance();
    static void RegisterTemplate();

    // The store's details page of packageName; none when it is not a
    // package id (dot-separated names of letters, digits and underscores,
    // each starting with a letter, at least two of them), so a broken
    // setting never reaches the system's opener.
    static std::optional<std::string> StorePage(std::string_view packageName);

    UiPanelType GetId() const override { return UiPanelType::PopupRate; }
    bool WaitsForAnswer() const override { return true; }
    void OnAppear() override;
    void OnDisappear() override;

    // Opens the store page of VLGameSetting::packageName, then closes.
    void Rate();
    void Refuse();

private:
    engine::Routine StarRoutine();

    static inline engine::Ref<PopupRate> _instance;
};

}  // namespace game
