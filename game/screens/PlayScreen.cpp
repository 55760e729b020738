/*
 * Lays out the screen shown during a match and drives its title, bonus hint, enemy strip and grab
 * pack offer. RegisterTemplate hands BuildPlayScreen to the panel templates; Show then gets a
 * panel, records it as the open one and lets Init fit the common layout to the level type or to
 * practice. Later the grab pack button takes over: GetGrabPack reaches OnReward either directly or
 * through a rewarded ad. Init has to run before a press, since it sets the flag that decides
 * between the two ways.
 */
#include "game/screens/PlayScreen.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"
#include "game/screens/EnemyRemain.h"
#include "game/screens/KillNotif.h"
#include "game/screens/Tut.h"
#include "game/services/AnalyticManager.h"
#include "game/popups/PauseButton.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiSprites.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

using engine::ui::RectTransform;

constexpr int kEnemyIcons = 15;  // the most bots any level places
// The level title fades before the first sticker shows on the board.
constexpr float kTitleShownSeconds = 1.5f;
constexpr float kTitleFadeSeconds = 0.4f;
constexpr float kEnemyIconSize = 64;

struct KillPicture {
    const char* text;
    engine::Color color;
};
// One picture per kill count; the last stands for every higher count.
constexpr KillPicture kKillPictures[] = {
    {"KNOCKOUT!", UiPalette::Confirm}, {"DOUBLE KO!", UiPalette::Primary},  {"TRIPLE KO!", UiPalette::Reward},
    {"MEGA KO!", UiPalette::Danger},   {"UNSTOPPABLE!", UiPalette::Header},
};

// Callers use the result without a null test, so pass only objects that carry a RectTransform, as
// the UiStyle elements here do.
RectTransform* Rect(engine::GameObject& object) {
    return object.GetComponent<RectTransform>();
}

void BuildEnemyStrip(PlayScreen& screen, engine::Transform& root) {
    // Room for the full set of icons in one row: 15 * 64 = 960 units wide.
    const engine::Vec2 size{kEnemyIcons * kEnemyIconSize, kEnemyIconSize};
    engine::GameObject* strip = UiStyle::Element(root, "enemyRemain", size);
    Rect(*strip)->Place({0.5f, 1}, size, {0, -430});
    auto* remain = strip->AddComponent<EnemyRemain>();
    UiSprites& sprites = root.gameObject().world().System<UiSprites>();
    remain->alive = sprites.Get(UiIcons::Enemy);
    remain->death = sprites.Get(UiIcons::EnemyDown);
    for (int index = 0; index < kEnemyIcons; ++index) {
        engine::ui::Image* icon = UiStyle::Icon(strip->transform(), "icon" + std::to_string(index),
                                                UiIcons::Enemy, {kEnemyIconSize - 6, kEnemyIconSize - 6});
        icon->sprite = remain->alive;
        remain->enemyIcons.emplace_back(icon);
    }
    screen.enemyRemain = remain;
    // Hidden until Init finds a level type that uses the strip.
    strip->SetActive(false);
}

void BuildGrabPackButton(PlayScreen& screen, engine::Transform& root) {
    // The ad badge sits at the left end and the caption beside it, never over it.
    constexpr engine::Vec2 kSize{460, 150};
    VLButton* button = UiStyle::Button(root, "getGrabPackButton", "GRAB PACK", UiPalette::Reward, kSize);
    // Anchored to the bottom right corner. Half the width plus a margin of 40 gives x = -(230 +
    // 40) = -270, so a wider button still keeps its distance from the edge.
    Rect(button->gameObject())->Place({1, 0}, kSize, {-(kSize.x * 0.5f + 40), 380});
    engine::ui::Image* badge =
        UiStyle::Icon(button->transform(), "grabPackAdsIcon", UiIcons::Video, {84, 84});
    badge->rectTransform()->Place({0, 0.5f}, {84, 84}, {24, 0});
    if (engine::ui::Label* caption = UiStyle::CaptionOf(*button))
        caption->rectTransform()->SetAnchoredPosition({50, 0});
    UiStyle::BindButton(screen, *button, "GetGrabPack", &PlayScreen::GetGrabPack);
    screen.getGrabPackButton = &button->gameObject();
    screen.grabPackAdsIcon = &badge->gameObject();
}

void BuildKillNotif(engine::Transform& root) {
    engine::GameObject* notice = UiStyle::Element(root, "KillNotif", {900, 200});
    Rect(*notice)->Place({0.5f, 0.5f}, {900, 200}, {0, 330});
    // The notice lies over the play field, so the whole group lets presses through; otherwise it
    // would catch the player's drags.
    notice->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    auto* killNotif = notice->AddComponent<KillNotif>();
    killNotif->startTrans = &UiStyle::Element(notice->transform(), "startTrans", {10, 10})->transform();
    Rect(killNotif->startTrans->gameObject())->SetAnchoredPosition({-260, -60});
    killNotif->endTrans = &UiStyle::Element(notice->transform(), "endTrans", {10, 10})->transform();
    engine::GameObject* graphic = UiStyle::Element(notice->transform(), "graphicTrans", {900, 200});
    killNotif->graphicTrans = &graphic->transform();
    for (const KillPicture& picture : kKillPictures) {
        engine::ui::Image* pill =
            UiStyle::Box(graphic->transform(), picture.text, {620, 150}, picture.color, 75);
        pill->raycastTarget = false;
        UiStyle::Title(pill->transform(), "Text", picture.text, 84, {600, 150});
        // The pictures lie on top of each other in one place, so all of them start hidden.
        pill->gameObject().SetActive(false);
        // killImages keeps the order of kKillPictures, from the first kill upwards; reordering the
        // table changes which picture belongs to which count.
        killNotif->killImages.emplace_back(&pill->gameObject());
    }
}

void BuildTut(engine::Transform& root) {
    engine::GameObject* hint = UiStyle::Element(root, "Tut", {700, 360});
    Rect(*hint)->Place({0.5f, 0}, {700, 360}, {0, 640});
    hint->AddComponent<Tut>();
    UiStyle::Icon(hint->transform(), "Hand", UiIcons::Hand, {170, 170})
        ->rectTransform()
        ->SetAnchoredPosition({0, 70});
    UiStyle::Title(hint->transform(), "Text", "DRAG TO MOVE", 64, {700, 110})
        ->rectTransform()
        ->SetAnchoredPosition({0, -100});
}

engine::GameObject* BuildPlayScreen(engine::Transform* parent) {
    auto* screen = UiStyle::MakePanel<PlayScreen>(parent, "PlayScreen");
    engine::Transform& root = screen->transform();
    // In the top bar's row, beside the pause button.
    screen->levelLabel = UiStyle::Title(root, "levelLabel", "LEVEL 1", 72);
    screen->levelLabel->rectTransform()->Place({0.5f, 1}, {600, 100}, {0, -110});
    screen->bonusLevelText = UiStyle::Title(root, "bonusLevelText", "", 64);
    screen->bonusLevelText->color = UiPalette::Gold;
    screen->bonusLevelText->rectTransform()->Place({0.5f, 1}, {900, 100}, {0, -330});
    BuildEnemyStrip(*screen, root);
    BuildGrabPackButton(*screen, root);
    BuildKillNotif(root);
    BuildTut(root);
    PauseButton::AddTo(*screen);
    UiStyle::AddScreenFade(*screen);
    return &screen->gameObject();
}

const char* BonusHint(LEVEL_TYPE levelType) {
    // Each bonus type has its own hint. DEFAULT leaves the switch for the common return, which
    // also serves a value outside the enum.
    switch (levelType) {
        case LEVEL_TYPE::BONUS:
            return "SMASH THEM ALL!";
        case LEVEL_TYPE::BONUS_FALL:
            return "DON'T FALL!";
        case LEVEL_TYPE::BONUS_BOMB:
            return "AVOID BOMB!";
        case LEVEL_TYPE::DEFAULT:
            break;
    }
    return "";
}

}  // namespace

void PlayScreen::RegisterTemplate() {
    // Has to run before the first Show, which asks the panel manager for this same id and gives up
    // when no panel comes back.
    PanelTemplates::Register("PlayScreen", UiPanelType::PlayScreen, BuildPlayScreen);
}

PlayScreen* PlayScreen::Show(LEVEL_TYPE levelType, bool practice) {
    auto* panel = GUIManager::NewPanelAs<PlayScreen>(UiPanelType::PlayScreen);
    if (!panel)
        return nullptr;
    // Set only once a panel exists, so a failed Show leaves the earlier value as it was.
    _instance = panel;
    // The qualified call runs just the base class's appear step; the level type and the practice
    // flag then reach Init directly.
    panel->UIPanel::OnAppear();
    panel->Init(levelType, practice);
    return panel;
}

void PlayScreen::Init(LEVEL_TYPE levelType, bool practice) {
    GameManager* manager = Gm();
    // Without a manager the title falls back to level 1.
    const int level = manager ? manager->data.user.level : 1;
    if (engine::ui::Label* label = levelLabel.Get()) {
        // Practice is tested first, so it wins over the level type: a practice match reads
        // PRACTICE even on a bonus type.
        label->text = practice                           ? "PRACTICE"
                      : levelType == LEVEL_TYPE::DEFAULT ? "LEVEL " + std::to_string(level)
                                                         : "BONUS LEVEL";
        // Read at the start, then gone: the camera follows the player, and in many of its poses the scenery
        // board and its sticker lie behind the title's place.
        engine::Tween::Kill(label);
        // The old tween is killed before the alpha is restored; a fade left from an earlier
        // opening would otherwise go on dimming the new title. The title is fully gone after 1.5 +
        // 0.4 = 1.9 seconds.
        label->color.a = 1;
        engine::ui::UiTweens::Fade(*label, 0, kTitleFadeSeconds).SetDelay(kTitleShownSeconds);
    }
    // The practice's grab pack is set up before the match; its offer would cost an ad.
    if (engine::GameObject* button = getGrabPackButton.Get())
        button->SetActive(levelType == LEVEL_TYPE::DEFAULT && !practice);
    if (EnemyRemain* strip = enemyRemain.Get()) {
        const bool shown = levelType == LEVEL_TYPE::BONUS_FALL;
        strip->gameObject().SetActive(shown);
        if (shown) {
            // The count is read once, so the icons laid out and the status shown on them start
            // from the same number.
            const int bots = LevelFlow::BotsRemaining();
            strip->ShowIcons(bots);
            strip->UpdateStatus(bots);
        }
    }
    // Written at every opening, so a hint from an earlier bonus level does not stay on a reused
    // panel.
    if (engine::ui::Label* hint = bonusLevelText.Get())
        hint->text = BonusHint(levelType);

    // The first grab pack of a player is free.
    // (Asking adds the key to the saved data: a practice match, which offers no pack, must not ask.)
    _isFreeGrabPack = !practice && manager && manager->FreeFirstTimeAvailable(kFreeGrabPackKey);
    // The badge marks the price: it shows whenever a press leads to an ad, which includes the case
    // of no manager, where the pack does not count as free.
    if (engine::GameObject* badge = grabPackAdsIcon.Get())
        badge->SetActive(!_isFreeGrabPack);
}

void PlayScreen::GetGrabPack() {
    // The free pack skips the ad and is handed over within the press itself.
    if (_isFreeGrabPack) {
        OnReward();
        return;
    }
    // The screen can be gone by the time the ad pays out. The Ref then yields null and the
    // callback does nothing, where a captured this would dangle.
    engine::Ref<PlayScreen> self(this);
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowRewardedAds("GetGrabPack",
                             [self] {
                                 if (PlayScreen* screen = self.Get())
                                     screen->OnReward();
                             },
                             {}, {});
    }
    // The free path has returned above, so the event stands for presses on the ad path, whether or
    // not an ad pays out.
    AnalyticManager::LogEvent("GetGrabPack");
}

void PlayScreen::OnReward() {
    LevelFlow::GiveGrabPack();
    // Hiding the button limits an opening to one pack; the next Init decides anew whether to show
    // it.
    if (engine::GameObject* button = getGrabPackButton.Get())
        button->SetActive(false);
    // The free pack is spent when it is given, not when it is offered, so a player who leaves it
    // untouched still has it next time. The key has to be the one Init asked with.
    if (_isFreeGrabPack) {
        if (GameManager* manager = Gm())
            manager->SpendFreeFirstTime(kFreeGrabPackKey);
    }
}

void PlayScreen::OnDisappear() {
    UIPanel::OnDisappear();
    // A newer screen may already have taken _instance; the late closing of an old one must not
    // clear it.
    if (_instance == this)
        _instance.Reset();
}

}  // namespace game
