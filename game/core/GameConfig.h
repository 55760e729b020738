#pragma once

#include <string>
#include <vector>

#include "game/core/ColorPlatformConfig.h"
#include "game/core/ConfigTypes.h"

namespace game {

enum class RewardType : int { Coin = 0, Gift = 1 };

// A score tier of the extra features; carried in the configuration only.
struct TierConfig {
    std::string tierName;
    int scoreRequire = 0;
    SpriteId icon;
    RewardType rewardType = RewardType::Coin;
    int coinRewardValue = 0;
};

// One key of a curve.
struct CurveKey {
    float time = 0;
    float value = 0;
};

// Extra-feature tuning carried in the configuration; the game's flows read
// none of it (the roulette uses GameConfig::freeSpinInterval, names come from
// the names resource).
struct ExtraFeatureConfig {
    int onlineRewardInterval = 0;
    int onlineRewardValue = 0;
    int freeSpinInterval = 0;
    std::vector<int> luckyWheelCoinRewardValues;
    std::vector<int> chestRoomCoinRewardValues;
    std::vector<int> dailyRewardCoinRewardValues;
    std::string nameList;  // a names resource in the names-list form
    std::vector<TierConfig> tierConfigs;
    std::string tierConfigPath;
    std::vector<CurveKey> rankToScoreCurve;
    int minDecreaseRankOfflineTime = 0;
    int decreaseRankTimeInterval = 0;
    int decreaseRankScoreOffset = 0;
};

// The game's tuning. Defaults are those of a newly created asset; the shipped
// values come from content/config/GameConfig.json (and ColorPlatform.json for
// the race colors).
struct GameConfig {
    // A kill-rank title: the player holds the last one whose KillRequire is at
    // or below the lifetime kills.
    struct Rank {
        std::string Text;
        int KillRequire = 0;
        SpriteId Icon;
    };

    std::vector<ColorPlatformConfig> colorPlatformConfigs;
    ExtraFeatureConfig extraFeatureConfig;
    int maxOfflineRemindMinute = 720;  // minutes
    float PlayerSpeed = 0;
    float BotSpeed = 0;
    float ColorRaceBotSpeed = 0;
    int UnlockSkinInterval = 0;         // levels; positive in any loaded configuration
    long long freeSpinInterval = 0;     // seconds
    long long dailyRewardInterval = 0;  // seconds
    std::vector<Rank> Ranks;            // ascending KillRequire
    bool SizeMultiplier = false;
    float SizeMultiplierRate = 0;
    float MaxSize = 0;
};

}  // namespace game
