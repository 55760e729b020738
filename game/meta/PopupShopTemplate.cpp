/*
 * Builds the shop panel's object tree in code and registers it as a template. BuildPopupShop lays
 * out the backdrop, the sheet, the tabs, the two action buttons, the reward panel and the money
 * counter, and stores what it makes in the public fields of PopupShop, whose methods work through
 * them. Pages come from ShopConfig::Current(): BuildTab makes one per entry and BuildItem one cell
 * per item id, with FillItem copying the item's data from the shipped content. Building sets only
 * the starting look; page choice, price and captions are left to the shop's own methods.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameContent.h"
#include "game/meta/PopupShop.h"
#include "game/meta/ShopButton.h"
#include "game/meta/ShopConfig.h"
#include "game/meta/ShopReward.h"
#include "game/meta/Tab.h"
#include "game/ui/ItemIcons.h"
#include "game/ui/MoneyClaimFx.h"
#include "game/ui/MoneyTween.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Vec2;

// The shop is a sheet over the lower part of the screen, so the dancing
// player stays in view above it.
constexpr Vec2 kSheetSize{1060, 890};
// With the gap of 14 added in BuildTab, four headers span 3 x 250 + 236 = 986 units and fit the
// 1060-wide sheet; a fifth would need 1236.
constexpr Vec2 kHeaderSize{236, 110};
constexpr Vec2 kPageSize{1000, 480};
// The buttons sit at x -245 and 245, so 450 of width leaves 40 units between them and puts their
// outer edges at 470, inside the sheet's half width of 530.
constexpr Vec2 kActionSize{450, 150};

ui::RectTransform* Rect(engine::GameObject& object) {
    return object.GetComponent<ui::RectTransform>();
}

// The item's configuration among the shipped skins and backpacks (its id
// and icon name); a bare id when the content lacks it.
void FillItem(ShopButton& item, ShopButton::BUTTON_TYPE type, int id) {
    item.type = type;
    const GameContent& content = ShippedContent::Get();
    if (type == ShopButton::BUTTON_TYPE::SKIN) {
        // The id goes in before the search: the loop compares against it, and it is all that is
        // set when no entry matches.
        item.skinConfig.ID = static_cast<Skin>(id);
        for (const SkinConfig& skin : content.skins) {
            if (skin.ID == item.skinConfig.ID)
                item.skinConfig = skin;
        }
    } else {
        item.backpackConfig.ID = static_cast<BACKPACK>(id);
        // There is no break after a match, so if two entries shared an id the later one would be
        // kept.
        for (const BackpackConfig& backpack : content.backpacks) {
            if (backpack.ID == item.backpackConfig.ID)
                item.backpackConfig = backpack;
        }
    }
}

// Builds one cell, with the outline added first, then the coloured container with its icon, then
// the lock overlay. For a 220 cell the outline is 214 wide and the container 186, which leaves a
// gold rim of 14 on each side. itemIndex must be within config.items, as it is not checked here.
ShopButton* BuildItem(engine::Transform& page, const ShopConfig::TabConfig& config, int tabIndex,
                      int itemIndex, Vec2 cell) {
    // Tab 3's first item becomes "Tab3Item0". The name is also the key the button is registered
    // under below, so it has to be unique within the shop.
    const std::string name = "Tab" + std::to_string(tabIndex) + "Item" + std::to_string(itemIndex);
    VLButton* button = UiStyle::Button(page, name, "", UiPalette::PanelEdge, cell);
    auto* item = button->gameObject().AddComponent<ShopButton>();
    item->button = button;
    FillItem(*item, config.type, config.items[static_cast<std::size_t>(itemIndex)]);
    engine::Transform& node = button->transform();

    ui::Image* outline =
        UiStyle::Box(node, "outline", cell - Vec2{6, 6}, UiPalette::Gold, UiStyle::kCornerRadius);
    // The decorations take no raycasts, so a tap on them still reaches the cell's button.
    outline->raycastTarget = false;
    outline->rectTransform()->SetAnchoredPosition({0, 4});
    // The outline starts hidden while the lock overlay stays active, so a fresh cell looks locked
    // and not worn until its state is applied.
    outline->gameObject().SetActive(false);
    item->outline = &outline->gameObject();

    ui::Image* container = UiStyle::Box(node, "container", cell - Vec2{34, 34}, config.color, 28);
    container->raycastTarget = false;
    container->rectTransform()->SetAnchoredPosition({0, 4});
    item->icon = UiStyle::Icon(container->transform(), "icon", UiIcons::Gift, cell - Vec2{54, 54});

    ui::Image* overlay = UiStyle::Box(node, "overlay", cell - Vec2{34, 34}, UiPalette::Dim, 28);
    overlay->raycastTarget = false;
    overlay->color.a = 0.55f;
    overlay->rectTransform()->SetAnchoredPosition({0, 4});
    UiStyle::Icon(overlay->transform(), "lock", UiIcons::Lock, {cell.x * 0.4f, cell.y * 0.4f});
    item->overlay = &overlay->gameObject();

    // This only registers the button by name; unlike the tab headers, no press handler is bound
    // here.
    UiStyle::RegisterButton(UiPanelType::PopupShop, name, *button);
    return item;
}

// Builds one tab: a header with its focus frame along the top of the sheet, and below it the page
// with its grid of items. tabCount is needed only to centre the row of headers.
Tab* BuildTab(PopupShop& shop, engine::Transform& sheet, const ShopConfig::TabConfig& config, int tabIndex,
              int tabCount) {
    const std::string name = "Tab" + std::to_string(tabIndex);
    engine::GameObject* holder = UiStyle::Stretched(sheet, name);
    auto* tab = holder->AddComponent<Tab>();
    tab->price = config.price;
    engine::Transform& node = holder->transform();

    const float pitch = kHeaderSize.x + 14;
    // Centres the headers around x 0: four tabs with a pitch of 250 land at -375, -125, 125 and
    // 375, and a single tab at 0.
    const float x = (static_cast<float>(tabIndex) - 0.5f * static_cast<float>(tabCount - 1)) * pitch;
    const Vec2 headerAt{x, -24};
    // The focus frame is created before the header and is 18 units larger; raising it by 9, half
    // the extra height, keeps its rim even around the header.
    ui::Image* focus = UiStyle::Box(node, "labelFocus", kHeaderSize + Vec2{18, 18}, config.color, 40);
    focus->raycastTarget = false;
    focus->rectTransform()->Place({0.5f, 1}, kHeaderSize + Vec2{18, 18}, headerAt + Vec2{0, 9});
    tab->labelFocus = &focus->gameObject();
    VLButton* header = UiStyle::Button(node, "header", config.name, UiPalette::Primary, kHeaderSize);
    Rect(header->gameObject())->Place({0.5f, 1}, kHeaderSize, headerAt);
    if (ui::Label* caption = UiStyle::CaptionOf(*header))
        caption->fontSize = 46;
    // tabIndex is captured by value because the press comes long after the building loop has
    // ended.
    UiStyle::BindButton(shop, *header, name.c_str(),
                        [tabIndex](PopupShop& open) { open.SelectTab(tabIndex); });

    engine::GameObject* page = UiStyle::Element(node, "content", kPageSize);
    Rect(*page)->Place({0.5f, 0}, kPageSize, {0, 245});
    // Up to six items use three columns of 220, more use four columns of 210. Either way two rows
    // fit the page's height of 480 (2 x 220 + 24 = 464), so a page holds at most six or eight
    // items before a third row would overflow it.
    const bool wide = config.items.size() > 6;
    const Vec2 cell = wide ? Vec2{210, 210} : Vec2{220, 220};
    auto* grid = page->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = wide ? Vec2{28, 24} : Vec2{56, 24};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = wide ? 4 : 3;
    grid->alignment = {0.5f, 0.5f};
    tab->content = page;
    // Cells are added in configuration order, so buttons[i] belongs to config.items[i].
    for (int itemIndex = 0; itemIndex < static_cast<int>(config.items.size()); ++itemIndex)
        tab->buttons.emplace_back(BuildItem(page->transform(), config, tabIndex, itemIndex, cell));
    // Page and focus both start hidden, in step with the shop's initial _currentTab of -1.
    page->SetActive(false);
    focus->gameObject().SetActive(false);
    return tab;
}

// Fills the shop's price, caption and button fields, with the paid unlock on the left and the ad
// button on the right.
void BuildActions(PopupShop& shop, engine::Transform& sheet) {
    VLButton* unlock = UiStyle::Button(sheet, "unlockButton", "", UiPalette::Confirm, kActionSize);
    Rect(unlock->gameObject())->Place({0.5f, 0}, kActionSize, {-245, 70});
    UiStyle::Icon(unlock->transform(), "coin", UiIcons::Coin, {100, 100})
        ->rectTransform()
        ->Place({0, 0.5f}, {100, 100}, {80, 7});
    shop.unlockPrice = UiStyle::Title(unlock->transform(), "unlockPrice", "0", 64, {290, 110});
    shop.unlockPrice->rectTransform()->SetAnchoredPosition({45, 7});
    // Added after the coin and the price so that it covers them; its alpha of 0.75 lets them show
    // through. It takes no raycasts, so it does not block presses by itself.
    ui::Image* grey = UiStyle::Box(unlock->transform(), "grayScale", kActionSize, UiPalette::Disabled,
                                   UiStyle::kCornerRadius);
    grey->raycastTarget = false;
    grey->color.a = 0.75f;
    shop.grayScaleEffects.emplace_back(&grey->gameObject());
    shop.unlockButton = unlock;
    UiStyle::BindButton(shop, *unlock, "unlockButton", "UnlockRandom", &PopupShop::UnlockRandom);

    VLButton* ads = UiStyle::Button(sheet, "unlockAdsButton", "", UiPalette::Reward, kActionSize);
    Rect(ads->gameObject())->Place({0.5f, 0}, kActionSize, {245, 70});
    UiStyle::Icon(ads->transform(), "adsIcon", UiIcons::Video, {100, 100})
        ->rectTransform()
        ->Place({0, 0.5f}, {100, 100}, {80, 7});
    // This caption and the addMoney group below occupy the same spot. Neither is hidden here, so
    // the shop has to show just one of them for the current page.
    ui::Label* unlockCaption = UiStyle::Title(ads->transform(), "unlockAdsText", "UNLOCK", 60, {300, 110});
    unlockCaption->rectTransform()->SetAnchoredPosition({50, 7});
    shop.unlockAdsText = &unlockCaption->gameObject();
    engine::GameObject* money = UiStyle::Element(ads->transform(), "addMoney", {300, 110});
    Rect(*money)->SetAnchoredPosition({50, 7});
    UiStyle::Icon(money->transform(), "coin", UiIcons::Coin, {80, 80})
        ->rectTransform()
        ->SetAnchoredPosition({-100, 0});
    shop.addMoneyText = UiStyle::Title(money->transform(), "addMoneyText", "+0", 60, {220, 110});
    shop.addMoneyText->rectTransform()->SetAnchoredPosition({40, 0});
    shop.addMoney = money;
    shop.unlockAdsButton = ads;
    // The page is looked at when the button is pressed, so one binding serves all pages and needs
    // no rewiring when the tab changes.
    UiStyle::BindButton(shop, *ads, "unlockAdsButton", "UnlockRandomAds", [](PopupShop& open) {
        if (open.currentTab() == 0) {
            open.UnlockRandomAds();
        } else {
            open.AddMoney();
        }
    });
}

engine::GameObject* BuildPopupShop(engine::Transform* parent) {
    auto* shop = UiStyle::MakePanel<PopupShop>(parent, "PopupShop");
    engine::Transform& root = shop->transform();
    // Light enough to keep the player in view; it also keeps taps off the play field.
    ui::Image* shade = UiStyle::Dim(root);
    shade->color.a = 0.2f;

    ui::Image* sheet = UiStyle::Body(root, kSheetSize);
    sheet->rectTransform()->Place({0.5f, 0}, kSheetSize, {0, 12});
    engine::Transform& body = sheet->transform();
    // A child of the root, not of the sheet: it sits 914 units up, just above the sheet's top edge
    // at 12 + 890 = 902.
    VLButton* close = UiStyle::IconButton(root, "Close", UiIcons::Close, {130, 130});
    Rect(close->gameObject())->Place({1, 0}, {130, 130}, {-80, kSheetSize.y + 24});
    UiStyle::BindButton(*shop, *close, "Close", &PopupShop::Close);

    const ShopConfig& config = ShopConfig::Current();
    const int tabCount = static_cast<int>(config.tabs.size());
    // The order must follow the configuration, because SelectTab and kBackpackTab address pages by
    // index.
    for (int tabIndex = 0; tabIndex < tabCount; ++tabIndex)
        shop->tabs.emplace_back(
            BuildTab(*shop, body, config.tabs[static_cast<std::size_t>(tabIndex)], tabIndex, tabCount));
    BuildActions(*shop, body);

    shop->reward = ShopReward::Build(root, UiPanelType::PopupShop, nullptr);
    // Colours are appended in tab order, one per page.
    for (const ShopConfig::TabConfig& tab : config.tabs)
        shop->reward->itemContainerColors.push_back(tab.color);
    // Over the main screen's counter (opaque, so the two never show at once)
    // and above the reward panel's backdrop, where its coins land.
    MoneyTween::Built counter = MoneyTween::Build(root);
    Rect(counter.counter->gameObject())->Place({0, 1}, {340, 104}, {205, -110});
    if (auto* pill = counter.counter->GetComponent<ui::Image>())
        pill->color = UiPalette::Outline;
    // The claim's coins fly to the counter's coin, so this can only be wired once both the reward
    // panel and the counter exist. The effect is optional.
    if (shop->reward->moneyClaimFx)
        shop->reward->moneyClaimFx->moneyIcon = &counter.coin->transform();

    UiStyle::AddPopupAnimation(*shop, *sheet->rectTransform());
    return &shop->gameObject();
}

}  // namespace

// The page configuration is not read here but in BuildPopupShop, which is passed on as a function.
void PopupShop::RegisterTemplate() {
    const GameContent& content = ShippedContent::Get();
    ItemIcons::Register(content.skins, content.backpacks);
    PanelTemplates::Register("PopupShop", UiPanelType::PopupShop, BuildPopupShop);
}

}  // namespace game
