/*
 * Builds the home screen and runs it from opening to the start of a level. Show records the panel
 * as the open one; Init then fills it, prepares the level behind it and either shows the canvas at
 * once or leaves that to IntroRoutine. From there Update turns a tap outside the UI into StartGame
 * and counts idle time towards an interstitial. A hidden canvas holds back both, and the static
 * _instance tells a screen whether it is still the open one. The entryPoints callbacks decide
 * which side buttons appear.
 */
#include "game/screens/MainScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdManager.h"
#include "game/audio/VLVibrate.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/flow/LevelFlow.h"
#include "game/meta/DailyRewardButton.h"
#include "game/meta/GiftButton.h"
#include "game/meta/RouletteButton.h"
#include "game/meta/ShopReward.h"
#include "game/popups/PopupNoInternet.h"
#include "game/popups/PopupSetting.h"
#include "game/screens/PopupChangeMode.h"
#include "game/services/AnalyticManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/PointerHandler.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/UILoading.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"
#include "game/util/PlayerNameText.h"
#include "game/util/Utils.h"

namespace game {

namespace {
// The constant itself is not read: initialising it registers a reset that empties the static
// entryPoints, which would otherwise keep their callbacks.
[[maybe_unused]] const bool kEntryPointsReset =
    engine::ProcessState::Register([] { MainScreen::entryPoints = {}; });
}  // namespace

namespace {

using engine::Vec2;
using engine::ui::RectTransform;

constexpr float kIntroCameraDelay = 1;  // seconds before a side mode turns to its close camera
constexpr float kIntroShowDelay = 1;    // seconds after that before the screen shows

// Null for an object without a RectTransform. The builders dereference the result unchecked, so
// pass UI elements only.
RectTransform* Rect(engine::GameObject& object) {
    return object.GetComponent<RectTransform>();
}

// A round meta-game button with its caption under it, on one side of the screen.
VLButton* SideButton(MainScreen& screen, engine::Transform& root, const char* handler, std::string_view icon,
                     const char* caption, Vec2 anchor, Vec2 offset, void (MainScreen::*action)()) {
    // The holder, not the button, carries the handler's name: RefreshEntryPoints finds it by that
    // name and hides button and caption together.
    engine::GameObject* holder = UiStyle::Element(root, handler, {200, 230});
    Rect(*holder)->Place(anchor, {200, 230}, offset);
    VLButton* button = UiStyle::IconButton(holder->transform(), "Button", icon, {170, 170});
    Rect(button->gameObject())->SetAnchoredPosition({0, 25});
    UiStyle::Title(holder->transform(), "Caption", caption, 40, {220, 60})
        ->rectTransform()
        ->SetAnchoredPosition({0, -85});
    UiStyle::BindButton(screen, *button, handler, action);
    return button;
}

void BuildTopBar(MainScreen& screen, engine::Transform& root) {
    engine::ui::Image* money = UiStyle::Box(root, "Money", {330, 96}, UiPalette::Track, 48);
    // The box is for display only. Left out of raycasts, it does not count as UI under the
    // pointer, so a tap on it can still start the level.
    money->raycastTarget = false;
    money->rectTransform()->Place({0, 1}, {330, 96}, {205, -110});
    engine::ui::Image* coin = UiStyle::Icon(money->transform(), "Coin", UiIcons::Coin, {96, 96});
    coin->rectTransform()->SetAnchoredPosition({-125, 0});
    screen.moneyIcon = &coin->transform();
    screen.moneyLabel = UiStyle::Title(money->transform(), "moneyLabel", "0", 56, {230, 90});
    screen.moneyLabel->rectTransform()->SetAnchoredPosition({35, 0});

    VLButton* settings = UiStyle::IconButton(root, "OpenSetting", UiIcons::Settings, {140, 140});
    Rect(settings->gameObject())->Place({1, 1}, {140, 140}, {-100, -110});
    UiStyle::BindButton(screen, *settings, "OpenSetting", &MainScreen::OpenSetting);
}

void BuildTitleBlock(MainScreen& screen, engine::Transform& root) {
    screen.levelLabel = UiStyle::Title(root, "levelLabel", "LEVEL 1", 118, {980, 170});
    screen.levelLabel->rectTransform()->Place({0.5f, 1}, {980, 170}, {0, -290});

    engine::GameObject* bar = UiStyle::Element(root, "progressBar", {700, 110});
    Rect(*bar)->Place({0.5f, 1}, {700, 110}, {0, -430});
    auto* progress = bar->AddComponent<ProgressBar>();
    engine::ui::Image* track = UiStyle::Box(bar->transform(), "Track", {460, 44}, UiPalette::Track, 22);
    track->raycastTarget = false;
    engine::ui::Image* fill = UiStyle::Box(track->transform(), "Fill", {452, 36}, UiPalette::Fill, 18);
    fill->raycastTarget = false;
    fill->type = engine::ui::Image::Type::Filled;
    progress->progress = fill;
    // Each pass builds one round picture holder and stores its image in the matching field of the
    // progress bar: the current theme at -290, left of the track, and the next at 290. The sign of
    // x also picks the holder's name.
    for (auto [field, x] :
         {std::pair{&progress->currentTheme, -290.0f}, std::pair{&progress->nextTheme, 290.0f}}) {
        engine::ui::Image* holder = UiStyle::Box(bar->transform(), x < 0 ? "currentTheme" : "nextTheme",
                                                 {110, 110}, UiPalette::Panel, 55);
        holder->raycastTarget = false;
        holder->rectTransform()->SetAnchoredPosition({x, 0});
        engine::ui::Image* picture = UiStyle::Icon(holder->transform(), "Picture", UiIcons::Star, {80, 80});
        *field = picture;
    }
    screen.progressBar = progress;

    // A child of the bar, so it disappears along with the bar in the side modes, whatever Init
    // decides for the icon itself.
    engine::ui::Image* giftIcon = UiStyle::Icon(bar->transform(), "gift", UiIcons::Gift, {84, 84});
    giftIcon->rectTransform()->SetAnchoredPosition({330, 52});
    screen.gift = &giftIcon->gameObject();
}

void BuildNameField(MainScreen& screen, engine::Transform& root) {
    engine::ui::Image* box = UiStyle::Box(root, "nameInput", {600, 104}, UiPalette::Panel, 52);
    box->rectTransform()->Place({0.5f, 1}, {600, 104}, {0, -575});
    auto* field = box->gameObject().AddComponent<engine::ui::InputField>();
    field->targetGraphic = box;
    // The limit comes from the same helper whose Clean runs on the text in ChangeName and
    // UpdateText, which keeps the rules for a name in one place.
    field->characterLimit = PlayerNameText::kMaxLength;
    // The field shows the typed text as it is: markup must not change it.
    engine::ui::Label* text = UiStyle::Text(box->transform(), "Text", "", 52, UiPalette::TextDark, {540, 96});
    text->richText = false;
    text->bold = true;
    field->textComponent = text;
    engine::ui::Label* placeholder = UiStyle::Text(box->transform(), "Placeholder", "Tap to name your hero",
                                                   46, UiPalette::Disabled, {540, 96});
    placeholder->richText = false;
    field->placeholder = placeholder;
    engine::Ref<MainScreen> owner(&screen);
    // The listener ignores the text it is given, since ChangeName reads the field itself, and does
    // nothing once the screen is gone.
    field->onEndEdit.AddListener("ChangeName", [owner](const std::string&) {
        if (MainScreen* open = owner.Get())
            open->ChangeName();
    });
    screen.nameInput = field;
}

void BuildCentre(MainScreen& screen, engine::Transform& root) {
    // The notice lies between the two columns of side buttons, which leave 470 units at the centre.
    constexpr float kWidth = 460;
    engine::GameObject* soon = UiStyle::Element(root, "comingSoon", {kWidth, 360});
    Rect(*soon)->Place({0.5f, 0.5f}, {kWidth, 360}, {0, 120});
    engine::ui::Label* title = UiStyle::Title(soon->transform(), "Title", "COMING SOON", 66, {kWidth, 120});
    title->color = UiPalette::Gold;
    title->rectTransform()->SetAnchoredPosition({0, 70});
    engine::ui::Label* line =
        UiStyle::Text(soon->transform(), "Text", "This mode is on its way.\nPlay Normal meanwhile!", 34,
                      UiPalette::TextLight, {kWidth, 140});
    line->shadow = true;
    line->rectTransform()->SetAnchoredPosition({0, -90});
    // Stays hidden until Init finds that a side mode has no game to prepare.
    soon->SetActive(false);
    screen.comingSoon = soon;

    // The hint shares the gap between the columns too (their lowest buttons reach its height in a phone's
    // window), so it breaks into three short lines.
    engine::GameObject* tut = UiStyle::Element(root, "tutDetail", {kWidth, 300});
    // The hint and the tap line below hang from the bottom edge, at 570 and 390, so their distance
    // stays the same whatever the window's height.
    Rect(*tut)->Place({0.5f, 0}, {kWidth, 300}, {0, 570});
    UiStyle::Icon(tut->transform(), "Hand", UiIcons::Hand, {140, 140})
        ->rectTransform()
        ->SetAnchoredPosition({0, 80});
    engine::ui::Label* hint = UiStyle::Text(tut->transform(), "Text",
                                            "Stand on the sticker\nthat is shown and\nknock everyone off!",
                                            38, UiPalette::TextLight, {kWidth, 150});
    // An outline like the titles': the hint often lies over a pale platform.
    hint->outlineWidth = 5;
    hint->outlineColor = engine::Color(0.1f, 0.1f, 0.15f, 0.9f);
    hint->rectTransform()->SetAnchoredPosition({0, -75});
    screen.tutDetail = tut;

    engine::ui::Label* tap = UiStyle::Title(root, "TapToPlay", "TAP TO PLAY", 96, {900, 140});
    tap->rectTransform()->Place({0.5f, 0}, {900, 140}, {0, 390});
    // The label pulses without end: 0.6 s up to 1.08 and 0.6 s back, 1.2 s for a whole pulse.
    engine::Tween::Scale(tap->transform(), 1.08f, 0.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::GameObject* BuildMainScreen(engine::Transform* parent) {
    auto* screen = UiStyle::MakePanel<MainScreen>(parent, "MainScreen");
    engine::Transform& root = screen->transform();
    // Has to run before ShopReward::Build below, which is given the moneyIcon set here.
    BuildTopBar(*screen, root);
    BuildTitleBlock(*screen, root);
    BuildNameField(*screen, root);
    BuildCentre(*screen, root);
    SideButton(*screen, root, "OpenShop", UiIcons::Shop, "SHOP", {0, 0.5f}, {120, 180},
               &MainScreen::OpenShop);
    VLButton* spin = SideButton(*screen, root, "OpenRoulette", UiIcons::Wheel, "SPIN", {0, 0.5f}, {120, -40},
                                &MainScreen::OpenRoulette);
    // SideButton returns the inner button; its parent is the holder, so the attached component
    // sits on the object that RefreshEntryPoints shows and hides.
    RouletteButton::Attach(spin->transform().parent()->gameObject());
    VLButton* daily = SideButton(*screen, root, "OpenDailyReward", UiIcons::Calendar, "DAILY", {0, 0.5f},
                                 {120, -260}, &MainScreen::OpenDailyReward);
    DailyRewardButton::Attach(daily->transform().parent()->gameObject());
    SideButton(*screen, root, "OpenChangeModePopup", UiIcons::Modes, "MODES", {1, 0.5f}, {-120, 180},
               &MainScreen::OpenChangeModePopup);
    VLButton* gift = SideButton(*screen, root, "OpenGift", UiIcons::Gift, "GIFT", {1, 0.5f}, {-120, -40},
                                &MainScreen::OpenGift);
    GiftButton::Attach(gift->transform().parent()->gameObject());
    SideButton(*screen, root, "OpenRecords", UiIcons::Trophy, "RECORDS", {1, 0.5f}, {-120, -260},
               &MainScreen::OpenRecords);
    // Built last, so that it covers the rest of the screen while it waits for its claim.
    screen->reward = ShopReward::Build(root, UiPanelType::MainScreen, screen->moneyIcon.Get());
    UiStyle::AddScreenFade(*screen);
    return &screen->gameObject();
}

// An unset reference is skipped, so callers need no check of their own.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

}  // namespace

void MainScreen::RegisterTemplate() {
    PanelTemplates::Register("MainScreen", UiPanelType::MainScreen, BuildMainScreen);
}

MainScreen* MainScreen::Show(LEVEL_TYPE levelType) {
    auto* panel = GUIManager::NewPanelAs<MainScreen>(UiPanelType::MainScreen);
    if (!panel)
        return nullptr;
    // From here on an earlier main screen still playing its leave animation stops reacting to
    // taps, because Update compares itself with _instance.
    _instance = panel;
    panel->OnAppear(levelType);
    return panel;
}

void MainScreen::OnAppear(LEVEL_TYPE levelType) {
    UIPanel::OnAppear();
    Init(levelType);
}

void MainScreen::OnDisappear() {
    UIPanel::OnDisappear();
    // An intro still waiting would otherwise switch the canvas back on after the screen has left.
    StopAllRoutines();
    // Clears the entry only if it is still this screen's; Show may already have recorded a newer
    // one.
    if (_instance == this)
        _instance.Reset();
}

void MainScreen::RegisterEvent() {
    if (EventGlobalManager* hub = Evm())
        hub->OnMoneyChange.Add(this, &MainScreen::RefreshMoney);
}

void MainScreen::UnregisterEvent() {
    if (EventGlobalManager* hub = EventGlobalManager::Existing())
        hub->OnMoneyChange.Remove(this, &MainScreen::RefreshMoney);
}

SceneIndex MainScreen::CurrentScene() {
    LoadingManager* loading = LoadingManager::Instance();
    return loading ? loading->currentScene : SceneIndex::None;
}

// Asked anew at each reset of the idle time, so a changed remote value counts from the next reset.
// Without the remote config the interval is 20 s.
float MainScreen::IdleInterval() {
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    return remote ? remote->idleInterAdsShowInterval : 20.0f;
}

void MainScreen::Init(LEVEL_TYPE levelType) {
    // Ends the intro of an earlier Init, which could show the canvas while the new intro still
    // needs it hidden.
    StopAllRoutines();
    UpdateText(levelType);
    RefreshMoney(true);
    RefreshEntryPoints();

    GameManager* manager = Gm();
    ConfigManager* config = Cfg();
    if (manager && config) {
        const int interval = config->gameCfg.UnlockSkinInterval;
        const int level = manager->data.user.level;
        // The index of the next skin won by levels, as the arena's unlock popup counts it.
        const int nextSkin = interval > 0 ? (level + interval - 1) / interval : 0;
        // The division rounds up: with an interval of 3, levels 1 to 3 give 1 and level 4 gives 2.
        // With two skins configured the icon thus shows up to level 3 and goes at level 4, where 2
        // < 2 fails. An interval of 0 or less is kept out of the division and hides the icon.
        SetShown(gift, interval > 0 && nextSkin < static_cast<int>(config->Skins.size()));
    }

    const SceneIndex scene = CurrentScene();
    if (ProgressBar* bar = progressBar.Get())
        bar->gameObject().SetActive(scene == SceneIndex::Gameplay);
    if (scene == SceneIndex::Gameplay) {
        SetShown(comingSoon, false);
        // The result is not used here, because the arena does not show the coming-soon notice.
        // Side modes depend on it below.
        LevelFlow::PrepareGame(scene, levelType);
        if (ProgressBar* bar = progressBar.Get())
            bar->Init();
        SetCanvasShown(true);
    } else {
        const bool playable = LevelFlow::PrepareGame(scene, levelType);
        SetShown(comingSoon, !playable);
        if (playable) {
            // Hidden until IntroRoutine shows it, two waits of 1 s later. Until then StartGame
            // refuses taps and the idle time stands still.
            SetCanvasShown(false);
            // The challenge takes a slower turn to the player than the race.
            StartRoutine(IntroRoutine(scene, scene == SceneIndex::Challenge ? 2.0f : 1.0f));
        } else {
            // A mode without a game has no intro, so the screen shows at once with the notice on
            // it.
            SetCanvasShown(true);
        }
    }

    _idleTime = IdleInterval();
    if (AdManager* ads = AdManager::Instance())
        ads->ShowBanner(AdsNetwork::Admob);
}

engine::Routine MainScreen::IntroRoutine(SceneIndex scene, float blend) {
    co_await engine::WaitForSeconds{kIntroCameraDelay};
    // A mode may leave focusPlayer empty; the camera turn is then skipped, but both waits still
    // run. The turn is not awaited either: the screen shows kIntroShowDelay after it begins,
    // whatever blend is.
    if (const auto& focus = LevelFlow::Mode(scene).focusPlayer)
        focus(blend);
    co_await engine::WaitForSeconds{kIntroShowDelay};
    SetCanvasShown(true);
}

void MainScreen::UpdateText(LEVEL_TYPE levelType) {
    const SceneIndex scene = CurrentScene();
    GameManager* manager = Gm();
    std::string title;
    bool showTut = false;
    switch (scene) {
        case SceneIndex::Challenge:
            title = "Challenge";
            break;
        case SceneIndex::ColorRace:
            title = "Color Race";
            break;
        default:
            // This branch serves the arena and any scene not named above, including None. An
            // ordinary level shows its number and the hint, say "LEVEL 7"; any other type shows
            // "BONUS LEVEL" without the hint. The number falls back to 1 without a manager.
            showTut = levelType == LEVEL_TYPE::DEFAULT;
            title =
                showTut ? "LEVEL " + std::to_string(manager ? manager->data.user.level : 1) : "BONUS LEVEL";
            break;
    }
    if (engine::ui::Label* label = levelLabel.Get()) {
        label->text = title;
        label->gameObject().SetActive(true);
    }
    SetShown(tutDetail, showTut);
    if (engine::ui::InputField* field = nameInput.Get(); field && manager) {
        // Set without notifying, so filling the field does not pass for an edit by the player. The
        // stored name is cleaned for display only and is not changed here.
        field->SetTextWithoutNotify(PlayerNameText::Clean(manager->data.user.name));
    }
}

// Switches the canvas and not the game object, so IntroRoutine and Update go on running while
// nothing is drawn.
void MainScreen::SetCanvasShown(bool shown) {
    if (engine::ui::Canvas* canvas = root.Get())
        canvas->SetEnabled(shown);
}

bool MainScreen::CanvasShown() const {
    const engine::ui::Canvas* canvas = root.Get();
    // A screen without a canvas counts as shown; otherwise StartGame would refuse every tap on it.
    return !canvas || canvas->enabled();
}

// The unnamed parameter lets the method serve as a listener of OnMoneyChange; its value makes no
// difference.
void MainScreen::RefreshMoney(bool) {
    GameManager* manager = Gm();
    if (engine::ui::Label* label = moneyLabel.Get(); label && manager)
        label->text = Utils::ToFormatString(manager->data.user.money);
}

void MainScreen::RefreshEntryPoints() {
    auto showButton = [this](const char* holder, bool shown) {
        // A name that matches no child is passed over silently, so the names below have to stay
        // equal to the handlers given to SideButton.
        if (engine::Transform* found = transform().Find(holder))
            found->gameObject().SetActive(shown);
    };
    // A button shows only while its callback is set. The mode popup's button is not in this list,
    // since it opens its popup directly and needs no callback.
    showButton("OpenShop", static_cast<bool>(entryPoints.openShop));
    showButton("OpenRoulette", static_cast<bool>(entryPoints.openRoulette));
    showButton("OpenDailyReward", static_cast<bool>(entryPoints.openDailyReward));
    showButton("OpenGift", static_cast<bool>(entryPoints.showGiftReward));
    showButton("OpenRecords", static_cast<bool>(entryPoints.openRecords));
}

void MainScreen::Update() {
    // While its leave animation plays the screen is no longer the open one.
    if (_instance != this)
        return;
    // Time under a popup, a full-screen ad, the loading cover or the intro is not idle time: the
    // count pauses there and later goes on from where it stood.
    if (Uncovered())
        _idleTime -= engine::Time::deltaTime();
    if (engine::Input::GetPointerDown()) {
        // A tap on a button or the name field leaves the level alone, yet it resets the idle time
        // like any other tap.
        if (!PointerHandler::IsPointerOverUI())
            StartGame();
        _idleTime = IdleInterval();
    }
    if (_idleTime <= 0) {
        if (AdManager* ads = AdManager::Instance())
            ads->TryShowInterstitialAd("IdleInter", true);
        // Restarted whether or not an ad was shown, so after a refused try the next one comes a
        // full interval later and not on the next frame.
        _idleTime = IdleInterval();
    }
}

bool MainScreen::Uncovered() const {
    if (!CanvasShown())
        return false;
    if (const AdManager* ads = AdManager::Existing(); ads && ads->IsFullscreenAdShowing())
        return false;
    const GUIManager* manager = GUIManager::Existing();
    // Without a GUI manager there are no popups or loading cover to look for.
    if (!manager)
        return true;
    // Another screen on top, or any popup, covers this one.
    if (manager->GetCurrentScreen() != this || manager->GetTopPopup())
        return false;
    const UILoading* loading = manager->loadingUi.Get();
    return !(loading && loading->root && loading->root->activeSelf());
}

void MainScreen::StartGame() {
    // A tap during the intro gets no further than this.
    if (!CanvasShown())
        return;
    // Checked before the level flow is touched, so without a network the level stays prepared and
    // the player can tap again after the popup.
    if (!GameManager::NetworkAvailable()) {
        PopupNoInternet::Show();
        return;
    }
    // A mode still to come starts nothing: the screen stays.
    if (!LevelFlow::StartGame(CurrentScene()))
        return;
    // The play screen shows the level in its own place; this title would linger over it as a ghost while the
    // screen fades out. The next appearance shows it again.
    if (engine::ui::Label* label = levelLabel.Get())
        label->gameObject().SetActive(false);
    // Replaces the banner that Init asked for, and only once the level has really started; the
    // returns above keep the old one.
    if (AdManager* ads = AdManager::Instance())
        ads->ShowBanner(AdsNetwork::IronSource);
    // Opening the play screen has closed this one already; a side mode's own screen may not have.
    if (_instance == this)
        Close();
}

void MainScreen::ChangeName() {
    GameManager* manager = Gm();
    engine::ui::InputField* field = nameInput.Get();
    if (!manager || !field)
        return;
    manager->data.user.name = PlayerNameText::Clean(field->text());
    // The field takes over the cleaned name, so the player sees what was kept and not what was
    // typed.
    field->SetTextWithoutNotify(manager->data.user.name);
}

void MainScreen::OpenRecords() {
    // The button may still be visible if the callback was emptied after the last
    // RefreshEntryPoints, so each of these openers tests its own callback.
    if (entryPoints.openRecords)
        entryPoints.openRecords();
}

void MainScreen::OpenSetting() {
    PopupSetting::Show();
    VLVibrate::Haptic(VlHapticTypes::MediumImpact);
}

void MainScreen::OpenRoulette() {
    if (entryPoints.openRoulette)
        entryPoints.openRoulette();
}

void MainScreen::OpenDailyReward() {
    if (entryPoints.openDailyReward)
        entryPoints.openDailyReward();
}

void MainScreen::OpenShop() {
    if (entryPoints.openShop)
        entryPoints.openShop();
}

void MainScreen::OpenChangeModePopup() {
    PopupChangeMode::Show();
}

void MainScreen::OpenGift() {
    GameManager* manager = Gm();
    // The button shows as soon as the callback exists, but a press does nothing until claimGift is
    // set.
    if (!manager || !manager->claimGift || !entryPoints.showGiftReward)
        return;
    // playTime goes back to 0 in the callback and not here, so merely opening the gift does not
    // restart it. The callback captures nothing and looks the manager up when it runs, so it does
    // not depend on this screen still being there.
    entryPoints.showGiftReward(kOnlineGiftMoney, [] {
        if (GameManager* game = GameManager::Existing())
            game->data.user.playTime = 0;
        AnalyticManager::LogEvent("ClaimOnlineGift");
    });
}

}  // namespace game
