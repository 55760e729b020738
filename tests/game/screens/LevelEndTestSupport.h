#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/PopupBreakAds.h"
#include "game/core/Database.h"
#include "game/screens/LevelEndScreens.h"
#include "tests/game/screens/LevelFlowTestSupport.h"

namespace game::testing {

// The level-flow world with the end-of-level screens and the break card
// registered, in the scene and arena level type of the test's choice. Ads
// are off unless a test turns them on (then no ad is ever loaded). The main
// screens the flow asks for are recorded instead of opened.
class LevelEndTest : public LevelFlowTest {
protected:
    LevelEndTest() {
        auto problem = RegisterLevelEndScreens();
        EXPECT_FALSE(problem) << *problem;
        PopupBreakAds::RegisterTemplate();
        GameLinks& links = GameLinks::Current();
        links.shouldShowAds = [this] { return std::optional<bool>(adsOn); };
        links.showMainScreen = [this](LEVEL_TYPE type) { mainScreens.push_back(type); };
        links.currentLevelType = [this] { return levelType; };
        links.setCurrentLevelType = [this](LEVEL_TYPE type) { levelType = type; };
        InScene(SceneIndex::Gameplay);
    }

    void InScene(SceneIndex scene, LEVEL_TYPE type = LEVEL_TYPE::DEFAULT) {
        loading->currentScene = scene;
        levelType = type;
    }
    UserData& user() { return gameManager->data.user; }
    // What a mode reports for a level of the test's scene and type with that many kills.
    LevelResult Result(int kills) {
        return {.mode = loading->currentScene, .levelType = levelType, .level = user().level, .kills = kills};
    }
    static bool Shown(const engine::GameObject& object) { return object.activeInHierarchy(); }
    bool IsOpen(const UIPanel* popup) const {
        for (const auto& shown : gui->showingPopups()) {
            if (shown.Get() == popup)
                return true;
        }
        return false;
    }

    bool adsOn = false;
    LEVEL_TYPE levelType = LEVEL_TYPE::DEFAULT;
    std::vector<LEVEL_TYPE> mainScreens;
};

}  // namespace game::testing
