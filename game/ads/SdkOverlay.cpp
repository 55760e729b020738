/*
 * Draws a test ad card, a test banner and a consent form on a canvas of its own that outlives
 * scene changes. Each Show method builds its view under Root, stores it with Keep and returns the
 * handle, or 0 when there is no world to build in. The buttons only report to the caller's
 * callback; a view stays on screen until the caller passes its handle to the matching Close or
 * Remove method, which ends in Drop.
 */
#include "game/ads/SdkOverlay.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

// Counts an ad card's seconds down on the real clock, so that it plays on
// while the game's time scale is 0, as an SDK's own screen would.
class SdkAdCardTimer final : public engine::Component {
public:
    // All three fields are set by ShowAdCard right after the component is added. Without a label
    // Update does nothing.
    engine::Ref<engine::ui::Label> label;
    bool rewarded = false;
    // A moment on the clock of realtimeSinceStartup, not a duration.
    double endsAt = 0;

    // Derives the text from the end time on each call instead of counting frames, so a long frame
    // cannot make the count drift.
    void Update() override {
        engine::ui::Label* text = label.Get();
        if (!text)
            return;
        const double left = endsAt - engine::Time::realtimeSinceStartup();
        if (left <= 0) {
            text->text = rewarded ? "Reward earned - close the ad" : "Close the ad";
        } else {
            // Rounded up, so 4.2 s left reads 5 and 0.3 s left reads 1. A 0 is not shown, because
            // the closing text takes over at that point.
            const int seconds = static_cast<int>(std::ceil(left));
            text->text = (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s";
        }
    }
};

std::string GameName() {
    const GameManager* manager = GameManager::Existing();
    // Returned by value, because the default settings made here are a temporary that ends with
    // this statement.
    return manager ? manager->gameSetting.gameName : VLGameSetting{}.gameName;
}

}  // namespace

// Creates the canvas at the first use and returns the same one afterwards. If that object no
// longer exists, _root gives null and a new canvas is built.
engine::GameObject* SdkOverlay::Root() {
    if (engine::GameObject* root = _root.Get())
        return root;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world)
        return nullptr;
    engine::GameObject* root = world->CreateGameObject("(ads) SDK overlay");
    // Keeps the overlay, and with it an open ad or form, when another scene is loaded.
    world->DontDestroyOnLoad(root);
    root->layer = engine::ui::kUiLayer;
    root->AddComponent<engine::ui::RectTransform>();
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->layer = engine::CanvasLayer::Loading;
    canvas->sortingOrder = kSortingOrder;
    _root = root;
    return root;
}

// Counts only views whose object still exists. An entry whose object was destroyed elsewhere stays
// in the map until Drop, but adds 0 here.
std::size_t SdkOverlay::viewCount() const {
    std::size_t count = 0;
    for (const auto& [handle, view] : _views)
        count += view ? 1 : 0;
    return count;
}

int SdkOverlay::Keep(engine::GameObject* view) {
    // The number only counts up, so the handle of a closed view is not given to a later one and a
    // late close cannot hit the wrong view.
    const int handle = _nextHandle++;
    _views[handle] = view;
    return handle;
}

// An unknown handle, such as one closed before, is ignored. If the view's object is already gone,
// only its entry is removed.
void SdkOverlay::Drop(int handle) {
    auto found = _views.find(handle);
    if (found == _views.end())
        return;
    if (engine::GameObject* view = found->second.Get())
        view->world().Destroy(view);
    _views.erase(found);
}

// Builds a full-screen card whose count-down only changes the text; the close button does not
// depend on it.
int SdkOverlay::ShowAdCard(const engine::AdCard& card, std::function<void()> onClose) {
    engine::GameObject* root = Root();
    if (!root)
        return 0;
    engine::GameObject* view = UiStyle::Stretched(root->transform(), "Test ad card");
    // The card takes every press, as the ad's own screen would.
    UiStyle::Box(view->transform(), "Backdrop", {1080, 1920}, engine::Color::FromBytes(0x10, 0x12, 0x1E), 0)
        ->rectTransform()
        ->Stretch();
    engine::Transform& face = view->transform();
    UiStyle::Title(face, "Title", "TEST AD", 140, {1000, 200})
        ->rectTransform()
        ->Place({0.5f, 0.5f}, {1000, 200}, {0, 320});
    UiStyle::Text(face, "Kind", card.format + " - " + card.network, UiStyle::kTextSize, UiPalette::TextLight,
                  {1000, 90})
        ->rectTransform()
        ->Place({0.5f, 0.5f}, {1000, 90}, {0, 170});
    UiStyle::Icon(face, "Icon", card.rewarded ? UiIcons::Gift : UiIcons::Video, {260, 260})
        ->rectTransform()
        ->Place({0.5f, 0.5f}, {260, 260}, {0, -40});
    engine::ui::Label* countdown =
        UiStyle::Text(face, "Countdown", "", UiStyle::kTextSize, UiPalette::Gold, {1000, 90});
    countdown->rectTransform()->Place({0.5f, 0.5f}, {1000, 90}, {0, -260});
    auto* timer = view->AddComponent<SdkAdCardTimer>();
    timer->label = countdown;
    timer->rewarded = card.rewarded;
    // A card of 5 seconds opened at 100 s on the real clock ends at 105 s.
    timer->endsAt = engine::Time::realtimeSinceStartup() + card.seconds;
    // Called once by hand because the label was created empty; the text is there before the first
    // regular update.
    timer->Update();
    VLButton* close = UiStyle::IconButton(face, "Close", UiIcons::Close, {130, 130});
    close->GetComponent<engine::ui::RectTransform>()->Place({1, 1}, {130, 130}, {-40, -60});
    // The callback moves into the listener and lives as long as the listener does. A press does
    // not remove the card by itself; that takes CloseAdCard.
    close->onClick.AddListener("Close", [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    UiStyle::RegisterButton(UiPanelType::SdkPlaceHolder, "Close", *close);
    return Keep(view);
}

void SdkOverlay::CloseAdCard(int handle) {
    Drop(handle);
}

int SdkOverlay::ShowBanner(const engine::AdBannerCard& banner) {
    engine::GameObject* root = Root();
    if (!root)
        return 0;
    engine::ui::Image* bar = UiStyle::Box(root->transform(), "Test banner", UiStyle::kBannerSize,
                                          engine::Color::FromBytes(0xF4, 0xF4, 0xF4), 0);
    bar->rectTransform()->Place({0.5f, 0}, UiStyle::kBannerSize);
    UiStyle::Text(bar->transform(), "Text", "Test " + banner.format + " - " + banner.network, 44,
                  UiPalette::TextDark, {1040, 150});
    // The bar is the view's top object and the text is its child, so destroying the bar removes
    // both.
    return Keep(&bar->gameObject());
}

void SdkOverlay::RemoveBanner(int handle) {
    Drop(handle);
}

int SdkOverlay::ShowConsentForm(const engine::ConsentFormCard& form,
                                std::function<void(bool consented)> onAnswer) {
    engine::GameObject* root = Root();
    if (!root)
        return 0;
    engine::GameObject* view = UiStyle::Stretched(root->transform(), "Consent form");
    UiStyle::Dim(view->transform());
    engine::ui::Image* body = UiStyle::Body(view->transform(), {940, 780});
    engine::Transform& card = body->transform();
    // The form's own name comes first, and the game's name from the settings is used only when
    // that is empty.
    const std::string appName = form.appName.empty() ? GameName() : form.appName;
    UiStyle::Title(card, "Title", "Your privacy", 84, {860, 130})
        ->rectTransform()
        ->Place({0.5f, 1}, {860, 130}, {0, -100});
    engine::ui::Label* text =
        UiStyle::Text(card, "Text",
                      appName +
                          " asks for your consent to use your data to show you ads that suit you. "
                          "You can change your choice later in the settings.",
                      46, UiPalette::TextDark, {820, 340});
    text->wrap = true;
    text->rectTransform()->Place({0.5f, 0.5f}, {820, 340}, {0, 40});
    // Both buttons need the one callback, so they share it through a pointer, which keeps it alive
    // as long as either listener exists. Neither press clears it or closes the form.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
    VLButton* consent = UiStyle::Button(card, "Consent", "Consent", UiPalette::Confirm, {400, 150});
    // The buttons are 400 wide and their positions 420 apart, at 210 and -210, which leaves a gap
    // of 20 between them.
    consent->GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0}, {400, 150}, {210, 80});
    consent->onClick.AddListener("Consent", [answer] {
        if (*answer)
            (*answer)(true);
    });
    VLButton* refuse =
        UiStyle::Button(card, "DoNotConsent", "Do not consent", UiPalette::Primary, {400, 150});
    refuse->GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0}, {400, 150}, {-210, 80});
    // The refusal's caption is the longer one on a button of equal width, so it gets a font size
    // of its own.
    if (engine::ui::Label* caption = UiStyle::CaptionOf(*refuse))
        caption->fontSize = 46;
    refuse->onClick.AddListener("DoNotConsent", [answer] {
        if (*answer)
            (*answer)(false);
    });
    UiStyle::RegisterButton(UiPanelType::PopupConsent, "Consent", *consent);
    UiStyle::RegisterButton(UiPanelType::PopupConsent, "DoNotConsent", *refuse);
    return Keep(view);
}

void SdkOverlay::CloseConsentForm(int handle) {
    Drop(handle);
}

}  // namespace game
