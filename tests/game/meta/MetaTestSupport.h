#pragma once

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "game/core/GameLinks.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace game::testing {

// The popups' world (game manager with fresh data, panel manager, shipped
// content) with input, ads switched off, so a rewarded request grants its
// reward at once, and the main screens and level type the core asks for
// recorded.
class MetaTest : public PopupTest {
protected:
    explicit MetaTest(std::vector<TemplateId> templates = {}) : PopupTest(std::move(templates)) {
        GameLinks& links = GameLinks::Current();
        links.shouldShowAds = [] { return std::optional<bool>(false); };
        links.showMainScreen = [this](LEVEL_TYPE type) { mainScreens.push_back(type); };
        links.currentLevelType = [this] { return levelType; };
        links.setCurrentLevelType = [this](LEVEL_TYPE type) { levelType = type; };
        input = &world->System<engine::InputSystem>();
    }

    UserData& user() { return gameManager->data.user; }
    // One frame; keys pressed before it count for that frame only.
    void Step() {
        world->StepFrame(1.0 / 60.0);
        input->BeginFrame();
    }
    static bool Shown(const engine::GameObject& object) { return object.activeInHierarchy(); }

    engine::InputSystem* input = nullptr;
    std::vector<LEVEL_TYPE> mainScreens;
    LEVEL_TYPE levelType = LEVEL_TYPE::DEFAULT;
};

}  // namespace game::testing
