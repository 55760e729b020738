#include "game/screens/PlayScreen.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/GameController.h"
#include "game/core/GameManager.h"
#include "game/screens/EnemyRemain.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {
constexpr int kEnemyIcons = 8;  // the bots a falling-tiles level places
constexpr float kEnemyIconSize = 72;
}  // namespace

PlayScreen* PlayScreen::Show(LEVEL_TYPE levelType) {
    GUIManager* gui = GUIManager::Instance();
    auto* panel = gui ? dynamic_cast<PlayScreen*>(gui->NewPanel(UiPanelType::PlayScreen)) : nullptr;
    if (!panel) return nullptr;
    _instance = panel;
    panel->UIPanel::OnAppear();
    panel->Init(levelType);
    return panel;
}

void PlayScreen::Init(LEVEL_TYPE levelType) {
    GameManager* manager = GameManager::Existing();
    const int level = manager ? manager->data.user.level : 1;
    if (levelLabel) levelLabel->text = levelType == LEVEL_TYPE::DEFAULT ? "LEVEL " + std::to_string(level) : "BONUS LEVEL";
    if (enemyRemain) {
        enemyRemain->gameObject().SetActive(levelType == LEVEL_TYPE::BONUS_FALL);
        if (levelType == LEVEL_TYPE::BONUS_FALL) enemyRemain->UpdateStatus();
    }
    if (!bonusLevelText) return;
    switch (levelType) {
        case LEVEL_TYPE::BONUS: bonusLevelText->text = "SMASH THEM ALL!"; break;
        case LEVEL_TYPE::BONUS_FALL: bonusLevelText->text = "DON'T FALL!"; break;
        case LEVEL_TYPE::BONUS_BOMB: bonusLevelText->text = "AVOID BOMB!"; break;
        default: bonusLevelText->text.clear(); break;
    }
}

void PlayScreen::OnDisappear() {
    UIPanel::OnDisappear();
    if (_instance == this) _instance.Reset();
}

void PlayScreen::RegisterTemplate() {
    PanelTemplates::Register("PlayScreen", UiPanelType::PlayScreen, [](engine::Transform* parent) {
        auto* screen = UiStyle::MakePanel<PlayScreen>(parent, "PlayScreen");
        engine::Transform& root = screen->transform();
        screen->levelLabel = UiStyle::Title(root, "levelLabel", "LEVEL 1", 80);
        screen->levelLabel->rectTransform()->Place({0.5f, 1}, {900, 120}, {0, -230});
        screen->bonusLevelText = UiStyle::Title(root, "bonusLevelText", "", 64);
        screen->bonusLevelText->rectTransform()->Place({0.5f, 1}, {900, 100}, {0, -340});

        engine::GameObject* strip = UiStyle::Element(root, "enemyRemain", {kEnemyIcons * kEnemyIconSize, kEnemyIconSize});
        strip->GetComponent<engine::ui::RectTransform>()->Place({0.5f, 1}, {kEnemyIcons * kEnemyIconSize, kEnemyIconSize},
                                                                 {0, -440});
        auto* remain = strip->AddComponent<EnemyRemain>();
        engine::StickerLibrary& stickers = root.gameObject().world().System<engine::RenderSystem>().stickers();
        remain->alive = stickers.Emoji("\xF0\x9F\x98\x83", engine::Color::FromBytes(255, 205, 60));   // grinning face
        remain->death = stickers.Emoji("\xF0\x9F\x98\xB5", engine::Color::FromBytes(150, 150, 160));  // knocked-out face
        for (int index = 0; index < kEnemyIcons; ++index) {
            auto* icon = UiStyle::Box(strip->transform(), "icon" + std::to_string(index),
                                      {kEnemyIconSize - 8, kEnemyIconSize - 8}, engine::Color::White(), 0);
            icon->raycastTarget = false;
            icon->preserveAspect = true;
            icon->rectTransform()->Place({0, 0.5f}, {kEnemyIconSize - 8, kEnemyIconSize - 8},
                                         {kEnemyIconSize * (index + 0.5f), 0});
            remain->enemyIcons.emplace_back(icon);
        }
        screen->enemyRemain = remain;
        strip->SetActive(false);
        UiStyle::AddScreenFade(*screen);
        return &screen->gameObject();
    });
}

}  // namespace game
