#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/core/ContentReader.h"
#include "game/core/GameData.h"
#include "game/meta/ItemType.h"

namespace game {

// The first six prizes of the daily-reward row, shipped in
// content/config/DailyRewards.json; the seventh is always a locked skin (or
// 5000 coins once every skin is owned).
struct DailyPrizesConfig {
    struct Prize {
        ITEM_TYPE type = ITEM_TYPE::COIN;
        int coins = 0;
        Skin skin = Skin::Default;
    };

    static constexpr int kConfiguredDays = 6;
    static constexpr const char* kFile = "config/DailyRewards.json";

    std::vector<Prize> prizes;  // day 1 first

    struct ReadResult;
    // Reads and checks the file's text: an object with "prizes", exactly six
    // entries, each {"coins": 1...1,000,000} or {"skin": "Skin1"...}.
    static ReadResult Parse(std::string_view text);
    // Parse of the shipped file (ContentPaths); a missing file is an error.
    static ReadResult Load();

    // The prizes in use: the installed ones, else the shipped file read on
    // first use (a bad file is logged once and a plain row of coins used).
    // engine::ProcessState::ResetAll forgets the installed prizes.
    static const DailyPrizesConfig& Current();
    static void Install(DailyPrizesConfig config);
};

// Checked prizes or the first problem found.
struct DailyPrizesConfig::ReadResult {
    std::optional<DailyPrizesConfig> config;
    std::optional<ContentError> error;
};

}  // namespace game
