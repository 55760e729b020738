/*
 * Builds the popup's node tree in code and fills in the references that PopupRoulette works with.
 * RegisterTemplate registers the two painted pictures and then BuildPopupRoulette as the panel's
 * builder, which makes the card and passes it to one helper for each section. Nodes built later
 * under the same parent are drawn over earlier ones, so the order of the build calls is part of
 * the layout. Several numbers here have partners in PopupRoulette.cpp: the slot spacing, the
 * button offset and the milestone steps with their amounts.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/PopupRoulette.h"
#include "game/meta/RewardPopup.h"
#include "game/meta/RouletteItem.h"
#include "game/ui/IconPainter.h"
#include "game/ui/MoneyTween.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiSprites.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

// The wheel's template: a gold-rimmed disc with its eight slots on a ring,
// the pointer above it, the progress bar with its three milestones, the two
// spin buttons and the reward panel over it all.

namespace game {

namespace {

using engine::Vec2;
namespace ui = engine::ui;

constexpr const char* kPointerPicture = "roulette_pointer";
constexpr const char* kClockPicture = "roulette_clock";
// Goes with the 45 degrees per slot that the spin angle is reckoned with: 360 / 8.
constexpr int kSlots = 8;
constexpr float kWheelSize = 740;
// A slot reaches 255 + 90 = 345 from the centre, just inside the disc's radius of 350.
// Neighbouring centres are about 195 apart, which leaves some 15 between plates of 180.
constexpr float kSlotRing = 255;  // slot centres from the wheel's centre
constexpr float kSlotSize = 180;
constexpr float kBarWidth = 760;

// Ties each picture name to a painter that gets the size wanted. Shapes are given as fractions of
// the side, so one drawing serves different sizes.
void RegisterPictures() {
    UiSprites::RegisterPicture(kClockPicture, [](int size) {
        IconPainter p(size);
        p.FillOutlined(IconPainter::Circle({0.5f, 0.5f}, 0.38f), UiPalette::Panel, UiPalette::Outline, 0.06f);
        p.Fill(IconPainter::Line({0.5f, 0.5f}, {0.5f, 0.26f}, 0.07f), UiPalette::Outline);
        p.Fill(IconPainter::Line({0.5f, 0.5f}, {0.67f, 0.58f}, 0.07f), UiPalette::Outline);
        return p.Take();
    });
    UiSprites::RegisterPicture(kPointerPicture, [](int size) {
        IconPainter p(size);
        p.FillOutlined(IconPainter::Polygon({{0.2f, 0.12f}, {0.8f, 0.12f}, {0.5f, 0.9f}}), UiPalette::Danger,
                       UiPalette::Outline, 0.05f);
        p.Fill(IconPainter::Circle({0.5f, 0.3f}, 0.09f), {1, 1, 1, 0.85f});
        return p.Take();
    });
}

RouletteItem* BuildSlot(engine::Transform& wheel, int index) {
    const float radians = static_cast<float>(index) * 2.0f * 3.14159265f / kSlots;
    // Slot i stands i x 45 degrees anticlockwise from the top, where the pointer is.
    const Vec2 at{-kSlotRing * engine::Mathf::Sin(radians), kSlotRing * engine::Mathf::Cos(radians)};
    const engine::Color& face = index % 2 == 0 ? UiPalette::Primary : UiPalette::Header;
    // A corner radius of half the side makes the box a circle; the rim, the disc and the hub use
    // the same trick.
    ui::Image* plate =
        UiStyle::Box(wheel, "Slot" + std::to_string(index), {kSlotSize, kSlotSize}, face, kSlotSize / 2);
    // Decoration takes no touches, so it cannot swallow a tap meant for a button.
    plate->raycastTarget = false;
    plate->rectTransform()->SetAnchoredPosition(at);
    auto* item = plate->gameObject().AddComponent<RouletteItem>();
    engine::Transform& node = plate->transform();
    ui::Image* coin = UiStyle::Icon(node, "coin", UiIcons::Coin, {96, 96});
    coin->rectTransform()->SetAnchoredPosition({0, 22});
    item->coin = &coin->gameObject();
    // Each slot carries both faces, coin and skin, because either may be dealt to it at any
    // opening. The coin face is the one left active here.
    engine::GameObject* skin = UiStyle::Element(node, "skin", {150, 150});
    item->skinIcon = UiStyle::Icon(skin->transform(), "Icon", UiIcons::Gift, {150, 150});
    item->skin = skin;
    skin->SetActive(false);
    item->valueText = UiStyle::Title(node, "valueText", "", 40, {170, 56});
    item->valueText->rectTransform()->SetAnchoredPosition({0, -48});
    return item;
}

void BuildWheel(PopupRoulette& popup, engine::Transform& card) {
    ui::Image* rim =
        UiStyle::Box(card, "wheelRim", {kWheelSize, kWheelSize}, UiPalette::GoldDark, kWheelSize / 2);
    rim->raycastTarget = false;
    rim->rectTransform()->Place({0.5f, 1}, {kWheelSize, kWheelSize}, {0, -235});
    ui::Image* disc = UiStyle::Box(rim->transform(), "wheelDisc", {kWheelSize - 40, kWheelSize - 40},
                                   UiPalette::Gold, (kWheelSize - 40) / 2);
    disc->raycastTarget = false;
    // Only this node turns, and only the slots hang under it. The rim, disc, hub and pointer stay
    // still because they are outside it.
    engine::GameObject* wheel = UiStyle::Element(rim->transform(), "spin", {kWheelSize, kWheelSize});
    popup.spin = &wheel->transform();
    // The position in items must equal the index given to BuildSlot: Spin finds the angle from it
    // and OnSpinEnd the prize.
    for (int index = 0; index < kSlots; ++index)
        popup.items.emplace_back(BuildSlot(wheel->transform(), index));
    // Built after the turning node, so it covers the middle of the wheel.
    ui::Image* hub = UiStyle::Box(rim->transform(), "hub", {150, 150}, UiPalette::Danger, 75);
    hub->raycastTarget = false;
    UiStyle::Icon(hub->transform(), "Star", UiIcons::Star, {100, 100});
    // The offset is 740 / 2 + 10 = 380 up from the centre, so the pointer's middle lies 10 beyond
    // the rim's edge.
    UiStyle::Icon(rim->transform(), "pointer", kPointerPicture, {110, 110})
        ->rectTransform()
        ->SetAnchoredPosition({0, kWheelSize / 2 + 10});
}

// A milestone on the bar: a plate with its bonus, and the tick shown once it has been passed.
engine::GameObject* BuildMilestone(engine::Transform& track, const char* name, float at,
                                   std::string_view icon, const std::string& caption) {
    ui::Image* plate = UiStyle::Box(track, name, {110, 110}, UiPalette::Panel, 55);
    plate->raycastTarget = false;
    // The bar is centred on its parent, so the fraction is taken from the middle: 0.3 gives -0.2 *
    // 760 = -152, and 1.0 gives 380, the right end.
    plate->rectTransform()->SetAnchoredPosition({(at - 0.5f) * kBarWidth, 70});
    UiStyle::Icon(plate->transform(), "Icon", icon, {80, 80});
    UiStyle::Title(plate->transform(), "Caption", caption, 34, {160, 46})
        ->rectTransform()
        ->SetAnchoredPosition({0, -62});
    // The tick is returned so that the popup can switch it on and off. Its parent is the plate,
    // which is the node Pulse scales, so icon and caption pop along with it.
    ui::Image* tick = UiStyle::Icon(plate->transform(), "done", UiIcons::Check, {70, 70});
    tick->rectTransform()->SetAnchoredPosition({36, 36});
    tick->gameObject().SetActive(false);
    return &tick->gameObject();
}

void BuildProgress(PopupRoulette& popup, engine::Transform& card) {
    engine::GameObject* area = UiStyle::Element(card, "progress", {kBarWidth, 260});
    area->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {kBarWidth, 260}, {0, 250});
    popup.progressText = UiStyle::Text(area->transform(), "progressText", "Progress: 0/10", 44,
                                       UiPalette::TextDark, {kBarWidth, 60});
    popup.progressText->bold = true;
    popup.progressText->rectTransform()->SetAnchoredPosition({0, -95});
    ui::Image* track = UiStyle::Box(area->transform(), "track", {kBarWidth, 50}, UiPalette::Track, 25);
    track->raycastTarget = false;
    track->rectTransform()->SetAnchoredPosition({0, -35});
    // 12 smaller than the track both ways, which leaves an even border of 6 around the fill.
    ui::Image* fill =
        UiStyle::Box(track->transform(), "progressBar", {kBarWidth - 12, 38}, UiPalette::Fill, 19);
    fill->raycastTarget = false;
    // The filled type makes the fill amount cut the picture from one side, so the bar grows
    // without its node being resized.
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    popup.progressBar = fill;
    // Each fraction is the milestone's step over the ten steps. Steps and coin captions repeat the
    // constants in PopupRoulette.cpp and must change together with them.
    popup.progressReward1 = BuildMilestone(track->transform(), "milestone3", 0.3f, UiIcons::Coin, "500");
    popup.progressReward2 = BuildMilestone(track->transform(), "milestone5", 0.5f, UiIcons::Coin, "1,000");
    popup.progressReward3 = BuildMilestone(track->transform(), "milestone10", 1.0f, UiIcons::Gift, "BAG");
}

void BuildButtons(PopupRoulette& popup, engine::Transform& card) {
    popup.spinButton = UiStyle::Button(card, "spinButton", "SPIN", UiPalette::Confirm);
    // The x of -240 is the place beside the ad button. SetWaiting moves the button between here
    // and the middle, and keeps the y set here.
    popup.spinButton->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, UiStyle::kButtonSize, {-240, 90});
    popup.spinText = UiStyle::CaptionOf(*popup.spinButton);
    // Covers the whole button, at 70 percent opacity, so the button's own colour still shows
    // through while the spin waits.
    ui::Image* grey = UiStyle::Box(popup.spinButton->transform(), "greyOut", UiStyle::kButtonSize,
                                   UiPalette::Disabled, UiStyle::kCornerRadius);
    grey->raycastTarget = false;
    grey->color.a = 0.7f;
    // The caption stays readable over the grey: the countdown is written there.
    if (popup.spinText)
        popup.spinText->transform().SetAsLastSibling();
    popup.spinButtonEff = &grey->gameObject();
    // Created after the caption was moved to the end, so the clock too lies above the grey.
    ui::Image* clock = UiStyle::Icon(popup.spinButton->transform(), "clockIcon", kClockPicture, {80, 80});
    clock->rectTransform()->Place({0, 0.5f}, {80, 80}, {30, 7});
    popup.clockIcon = &clock->gameObject();

    popup.spinButtonAds = UiStyle::Button(card, "spinButtonAds", "SPIN", UiPalette::Reward);
    popup.spinButtonAds->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, UiStyle::kButtonSize, {240, 90});
    UiStyle::Icon(popup.spinButtonAds->transform(), "adsIcon", UiIcons::Video, {90, 90})
        ->rectTransform()
        ->Place({0, 0.5f}, {90, 90}, {30, 7});

    // The handlers do their own checks, so a tap while the wheel turns is simply ignored,
    // whichever button it comes from.
    UiStyle::BindButton(popup, *popup.spinButton, "spinButton", "SpinFree", &PopupRoulette::SpinFree);
    UiStyle::BindButton(popup, *popup.spinButtonAds, "spinButtonAds", "SpinAds", &PopupRoulette::SpinAds);
    VLButton* close = UiStyle::IconButton(card, "Close", UiIcons::Close, {120, 120});
    close->GetComponent<ui::RectTransform>()->Place({1, 1}, {120, 120}, {-20, -20});
    UiStyle::BindButton(popup, *close, "Close", &PopupRoulette::Close);
}

engine::GameObject* BuildPopupRoulette(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupRoulette>(parent, "PopupRoulette");
    engine::Transform& root = popup->transform();
    // Built before the card, so it darkens what is behind the popup and not the card itself.
    UiStyle::Dim(root);
    ui::Image* body = UiStyle::Body(root, {1000, 1560});
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "title", "LUCKY SPIN", 100, {900, 140})
        ->rectTransform()
        ->Place({0.5f, 1}, {900, 140}, {0, -60});
    BuildWheel(*popup, card);
    BuildProgress(*popup, card);
    BuildButtons(*popup, card);
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());

    // Comes before the reward panel because that panel is given the counter's coin as a target.
    MoneyTween::Built counter = MoneyTween::Build(root);
    counter.counter->GetComponent<ui::RectTransform>()->Place({0, 1}, {340, 104}, {205, -110});
    popup->rewardPopup = RewardPopup::Build(root, UiPanelType::PopupRoulette, counter.coin->transform());
    // The balance stays in view over the reward panel, where the coins land.
    counter.counter->transform().SetAsLastSibling();
    return &popup->gameObject();
}

}  // namespace

// Has to run before the first Show, which returns null without a template. The pictures are
// registered first, so their names are known when the builder asks for them.
void PopupRoulette::RegisterTemplate() {
    RegisterPictures();
    PanelTemplates::Register("PopupRoulette", UiPanelType::PopupRoulette, BuildPopupRoulette);
}

}  // namespace game
