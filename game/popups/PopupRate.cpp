/*
 * Builds and runs the popup that asks the player to rate the game. RegisterTemplate hands
 * BuildPopupRate to the panel templates; Show then gets a panel from the GUI manager, records it
 * in _instance and calls OnAppear, which animates the stars the builder collected. Both buttons
 * end in Close, but Rate first tries to open the store page, whose address StorePage builds only
 * from a well-formed package name. OnDisappear resets what the popup shares with the rest of the
 * game: the time scale and _instance.
 */
#include "game/popups/PopupRate.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UrlOpener.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

constexpr int kStarCount = 5;
constexpr float kStarSize = 130;
constexpr std::string_view kStoreDetailsPage = "https://play.google.com/store/apps/details?id=";

engine::GameObject* BuildPopupRate(engine::Transform* parent) {
    auto* panel = UiStyle::MakePanel<PopupRate>(parent, "PopupRate");
    engine::Transform& top = panel->transform();
    UiStyle::Dim(top);
    engine::ui::Image* body = UiStyle::Body(top, {880, 860});
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "RATE US")->rectTransform()->SetAnchoredPosition({0, 310});

    // A star takes a slot of 150 units (130 plus a gap of 20), so the row for five stars is 750
    // wide.
    engine::GameObject* row = UiStyle::Element(card, "Stars", {kStarCount * (kStarSize + 20), kStarSize});
    row->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, 150});
    for (int index = 0; index < kStarCount; ++index) {
        engine::ui::Image* star = UiStyle::Icon(row->transform(), "Star" + std::to_string(index + 1),
                                                UiIcons::Star, {kStarSize, kStarSize});
        // Centres the stars on the row: with five of them the offsets are -300, -150, 0, 150 and
        // 300.
        star->rectTransform()->SetAnchoredPosition({(index - (kStarCount - 1) / 2.0f) * (kStarSize + 20), 0});
        panel->stars.emplace_back(&star->transform());
    }

    engine::ui::Label* message =
        UiStyle::Text(card, "Message", "Having fun knocking them about?\nGive us five stars on the store!",
                      52, UiPalette::TextDark, {760, 200});
    message->wrap = true;
    message->rectTransform()->SetAnchoredPosition({0, -30});

    VLButton* rate = UiStyle::Button(card, "Rate", "RATE", UiPalette::Confirm, {340, 150});
    rate->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({190, -270});
    UiStyle::BindButton(*panel, *rate, "Rate", &PopupRate::Rate);

    VLButton* later = UiStyle::Button(card, "Refuse", "LATER", UiPalette::Disabled, {340, 150});
    later->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-190, -270});
    UiStyle::BindButton(*panel, *later, "Refuse", &PopupRate::Refuse);

    UiStyle::AddPopupAnimation(*panel, *body->rectTransform());
    return &panel->gameObject();
}

// Walks the name from dot to dot and checks each part. "com.example.game" passes with three good
// parts, "game" fails the final count with one, and "com.2go" fails on the leading digit.
bool IsPackageName(std::string_view name) {
    int parts = 0;
    std::size_t start = 0;
    // The <= lets an empty name, or the nothing after a trailing dot, come up as an empty part and
    // be refused. Otherwise start ends at size + 1 and the loop stops.
    while (start <= name.size()) {
        std::size_t end = name.find('.', start);
        if (end == std::string_view::npos)
            end = name.size();
        const std::string_view part = name.substr(start, end - start);
        // The cast matters here and below: std::isalpha and std::isalnum are undefined for
        // negative char values, which non-ASCII bytes can be.
        if (part.empty() || !std::isalpha(static_cast<unsigned char>(part.front())))
            return false;
        for (char letter : part) {
            if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '_')
                return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

}  // namespace

void PopupRate::RegisterTemplate() {
    PanelTemplates::Register("PopupRate", UiPanelType::PopupRate, BuildPopupRate);
}

PopupRate* PopupRate::Show() {
    auto* popup = GUIManager::NewPanelAs<PopupRate>(UiPanelType::PopupRate);
    if (!popup)
        return nullptr;
    _instance = popup;
    popup->OnAppear();
    return popup;
}

PopupRate* PopupRate::Instance() {
    return _instance.Get();
}

std::optional<std::string> PopupRate::StorePage(std::string_view packageName) {
    if (!IsPackageName(packageName))
        return std::nullopt;
    return std::string(kStoreDetailsPage) + std::string(packageName);
}

void PopupRate::OnAppear() {
    // A repeated appearance must not leave two star routines scaling the same nodes.
    StopAllRoutines();
    StartRoutine(StarRoutine());
    UIPanel::OnAppear();
}

// Shrinks all stars to nothing, then starts one every kStarInterval. A star grows for 0.25 s and
// settles for 0.15 s, so neighbours overlap: the fifth starts after about 0.4 s and rests at about
// 0.8 s. The loop keeps its place in the vector across each wait, so stars must not be resized
// meanwhile.
engine::Routine PopupRate::StarRoutine() {
    for (const auto& star : stars) {
        if (engine::Transform* node = star.Get())
            node->SetLocalScale(engine::Vec3(0));
    }
    for (const auto& star : stars) {
        if (engine::Transform* node = star.Get()) {
            // Ends a tween left on this star by an earlier run, which would fight the new one over
            // the scale.
            world().System<engine::TweenManager>().Kill(node);
            // The star may be destroyed while it grows, so the callback looks it up again through
            // a Ref instead of keeping node.
            engine::Ref<engine::Transform> target(node);
            engine::Tween::Scale(*node, 1.2f, 0.25f).OnComplete([target] {
                if (engine::Transform* grown = target.Get())
                    engine::Tween::Scale(*grown, 1.0f, 0.15f);
            });
        }
        co_await engine::WaitForSeconds{kStarInterval};
    }
}

void PopupRate::Rate() {
    // Without a game manager the name stays empty, StorePage gives none and the error is logged.
    // The popup closes whichever way this goes.
    const GameManager* manager = Gm();
    const std::string packageName = manager ? manager->gameSetting.packageName : std::string();
    if (std::optional<std::string> page = StorePage(packageName)) {
        if (!engine::ui::UrlOpener::Current().Open(*page))
            engine::Log::Warning("PopupRate: the store page did not open");
    } else {
        engine::Log::Error("PopupRate: the package name \"" + packageName +
                           "\" is no package id; no store page opened");
    }
    Close();
}

void PopupRate::Refuse() {
    Close();
}

void PopupRate::OnDisappear() {
    UIPanel::OnDisappear();
    engine::Time::SetTimeScale(1);
    // Only the recorded popup clears the entry, so a newer one recorded by Show meanwhile stays
    // findable.
    if (_instance.Get() == this)
        _instance = nullptr;
}

}  // namespace game
