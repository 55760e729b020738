#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/LocalDateTime.h"
#include "game/core/PushNotificationType.h"

namespace game {

// Skins; the value indexes UserData::skinStatus1.
enum class Skin : int {
    None = -1,
    Default = 0,
    Skin1,
    Skin2,
    Skin3,
    Skin4,
    Skin5,
    Skin6,
    Skin7,
    Skin8,
    Skin9,
    Skin10,
    Skin11,
    Skin12,
    Skin13,
    Skin14,
    Skin15,
    Skin16,
    Skin17,
};
// Number of Skin values, None counted.
inline constexpr int kSkinValueCount = 19;

// "Default", "Skin7", "None"; "" outside the enumeration.
std::string SkinName(Skin skin);
std::optional<Skin> SkinFromName(std::string_view name);

// Backpacks; the value indexes UserData::backPackStatus1.
enum class BACKPACK : int {
    NONE = -1,
    BACKPACK1 = 0,
    BACKPACK2,
    BACKPACK3,
    BACKPACK4,
    BACKPACK5,
    BACKPACK6,
    BACKPACK7,
    BACKPACK8,
};
// Number of BACKPACK values, NONE counted.
inline constexpr int kBackpackValueCount = 9;

// "BACKPACK3", "NONE"; "" outside the enumeration.
std::string BackpackName(BACKPACK backpack);
std::optional<BACKPACK> BackpackFromName(std::string_view name);

// The player's progress and belongings. Money changes only through
// GameManager::AddMoney / SpendMoney.
struct UserData {
    UserData();

    int money = 0;
    int level = 1;      // current arena level, from 1
    int killCount = 0;  // lifetime knock-outs, the kill-rank score
    int colorRaceTrophyCount = 0;
    int challengeTrophyCount = 0;
    std::string name;                    // typed by the player; may hold any bytes
    long long lastFreeSpinTime = 0;      // Unix seconds
    long long lastDailyRewardClaim = 0;  // Unix seconds
    int numSpin = 0;
    int numDailyReward = 0;  // the reward day is this modulo 7
    bool isConsentUpdated = false;
    Skin currentSkin1 = Skin::Default;
    BACKPACK currentBackpack = BACKPACK::NONE;
    std::vector<int> skinStatus1;      // entry i: skin i is 0 locked, 1 unlocked
    std::vector<int> backPackStatus1;  // entry i: backpack i is 0 locked, 1 unlocked
    int totalScoreOffset = 0;
    int sessionPlayed = 0;
    float playTime = 0;            // real seconds played since the online gift was last claimed
    LocalDateTime lastTimeLogOut;  // defaults to the device's local time at construction
    bool showChallengeTut = true;
    bool showArenaGuide = true;  // level 1 shows the way to safety until a sticker round is survived
    std::map<std::string, bool> freeFirstTimeRewardMap;  // true once the free use is spent
    // Personal bests (PersonalBests): 0 or -1 while there is none.
    int bestArenaKills = 0;             // most knock-outs in one arena level
    float bestColorRaceSeconds = 0;     // the fastest color race
    float bestChallengeSeconds = 0;     // the fastest challenge course
    int fewestChallengeLivesLost = -1;  // the fewest lives lost on a finished course

    // A key counter kept within 0...3; every assignment clamps.
    int KeyCount() const { return _keyCount; }
    void SetKeyCount(int value) { _keyCount = value < 0 ? 0 : (value > 3 ? 3 : value); }

private:
    int _keyCount = 0;
};

// The player's switches.
struct SettingData {
    int sound = 1;  // 1 on, 0 off
    bool haptic = true;
    int highPerformance = 1;   // 1: 60 fps at full resolution; else 30 fps at half
    bool enablePn = false;     // notifications may be scheduled
    bool requestedPn = false;  // the notification request has been made once
    std::map<PushNotificationType, int> androidPnIndexes;  // platform id of each pending notification
    float musicVolume = 1;         // 0..1, times the music's own level; the sound switch still mutes all
    float effectsVolume = 1;       // 0..1, times the effects' own level
    int quality = 2;               // 0 low, 1 medium, 2 high: the scene's resolution, shadows and particles
    float joystickSize = 1;        // the on-screen joystick's radius as a share of the usual one, 0.6..1.6
    bool joystickFloating = true;  // the ring appears under the finger; false: it stays at one place
    bool reduceMotion = false;     // no screen shake, hit-stop or slow motion
};

// The ranges the settings are held to (a save from elsewhere is put back into them).
inline constexpr int kQualityLevels = 3;
inline constexpr float kJoystickSizeMin = 0.6f;
inline constexpr float kJoystickSizeMax = 1.6f;

// The player's whole saved state, owned by the game manager for the run.
struct GameData {
    UserData user;
    SettingData setting;
};

}  // namespace game
