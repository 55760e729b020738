// Feeds arbitrary bytes to the save reader. Whatever it accepts must come out
// playable (every value in range), write back as text the reader accepts,
// and read and write again to the very same text: a save the game writes is
// never one it refuses on the next start.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "engine/core/Clock.h"
#include "game/core/GameDataJson.h"
#include "game/core/GameHost.h"

namespace {

using fuzz::Require;

// The device as the save reader meets it: a zone, and the time new data is stamped with.
class ZoneClock final : public engine::DeviceClock {
public:
    std::int64_t UnixSeconds() const override { return 1'767'225'600; }
    int UtcOffsetSeconds(std::int64_t) const override { return offset; }

    int offset = 0;
};

void CheckInRange(const game::GameData& data) {
    const game::UserData& user = data.user;
    Require(user.level >= 1 && user.level <= game::GameDataJson::kMaxCounter, "level in range");
    for (int counter : {user.killCount, user.colorRaceTrophyCount, user.challengeTrophyCount, user.numSpin,
                        user.numDailyReward}) {
        Require(counter >= 0 && counter <= game::GameDataJson::kMaxCounter, "counter in range");
    }
    Require(user.KeyCount() >= 0 && user.KeyCount() <= 3, "KeyCount in 0...3");
    const int skin = static_cast<int>(user.currentSkin1);
    Require(skin >= static_cast<int>(game::Skin::None) && skin <= static_cast<int>(game::Skin::Skin17),
            "skin");
    const int backpack = static_cast<int>(user.currentBackpack);
    Require(backpack >= static_cast<int>(game::BACKPACK::NONE) &&
                backpack <= static_cast<int>(game::BACKPACK::BACKPACK8),
            "backpack");
    Require(std::isfinite(user.playTime) && user.playTime >= 0, "play time");
    Require(user.lastTimeLogOut.IsWritable(), "logout time writable");
    Require(user.bestArenaKills >= 0 && user.fewestChallengeLivesLost >= -1, "personal bests");
    for (float seconds : {user.bestColorRaceSeconds, user.bestChallengeSeconds})
        Require(std::isfinite(seconds) && seconds >= 0, "best times");
    const game::SettingData& setting = data.setting;
    for (float volume : {setting.musicVolume, setting.effectsVolume})
        Require(volume >= 0 && volume <= 1, "volume in 0...1");
    Require(setting.quality >= 0 && setting.quality < game::kQualityLevels, "quality level");
    Require(setting.joystickSize >= game::kJoystickSizeMin && setting.joystickSize <= game::kJoystickSizeMax,
            "joystick size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    static ZoneClock clock;
    // Offsets of real zones, one chosen by the input, so reading across zones is covered too.
    clock.offset = size > 0 ? (static_cast<int>(bytes[0]) % 57 - 28) * 1800 : 0;
    game::GameHost::AttachDeviceClock(&clock);
    auto localOffset = [](std::int64_t unixSeconds) { return clock.UtcOffsetSeconds(unixSeconds); };
    const auto read = game::GameDataJson::Read(text, localOffset);
    if (read.status != game::GameDataJson::Status::Data) {
        Require(read.status == game::GameDataJson::Status::Null || !read.problem.empty(),
                "a refused save says why");
        return 0;
    }
    CheckInRange(read.data);
    const std::string written = game::GameDataJson::Write(read.data);
    const auto reread = game::GameDataJson::Read(written, localOffset);
    Require(reread.status == game::GameDataJson::Status::Data, "the written save reads back");
    CheckInRange(reread.data);
    Require(game::GameDataJson::Write(reread.data) == written, "read, write, read again gives the same text");
    return 0;
}
