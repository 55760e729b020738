#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "game/core/ContentReader.h"
#include "game/meta/ShopButton.h"

namespace game {

// The shop's pages, shipped in content/config/Shop.json: for each tab its
// header caption, the price of one random unlock, its color (the header's
// mark and the prize's container) and its items in page order. Tab 0 holds
// the items the rewarded ad may unlock; tab 3, when there is one, the
// backpacks (the player turns to show them).
struct ShopConfig {
    struct TabConfig {
        std::string name;
        int price = 0;
        ShopButton::BUTTON_TYPE type = ShopButton::BUTTON_TYPE::SKIN;
        engine::Color color = engine::Color::White();
        std::vector<int> items;  // Skin or BACKPACK values by type
    };

    std::vector<TabConfig> tabs;

    static constexpr const char* kFile = "config/Shop.json";
    static constexpr int kMaxTabs = 4;
    static constexpr int kMaxItemsPerTab = 8;
    static constexpr int kBackpackTab = 3;
    static constexpr int kMaxPrice = 1'000'000;
    static constexpr std::size_t kMaxNameLength = 16;

    struct ReadResult;
    // Reads and checks the file's text: an object with "tabs", 1 to 4 of
    // {"name", "price", "type", "color", "items"}; tab 3 of type "BACKPACK",
    // the others "SKIN"; 1 to 8 items each, named as their enumeration's
    // constants; no item on two tabs, and every skin and backpack on a tab.
    static ReadResult Parse(std::string_view text);
    // Parse of the shipped file (ContentPaths); a missing file is an error.
    static ReadResult Load();

    // The installed pages (empty before Install).
    static const ShopConfig& Current();
    static void Install(ShopConfig config);
};

// Checked pages or the first problem found.
struct ShopConfig::ReadResult {
    std::optional<ShopConfig> config;
    std::optional<ContentError> error;
};

}  // namespace game
