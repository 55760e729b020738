/*
 * Turns the player's saved state into JSON text and back. Writing builds an ordered document with
 * a user part and a setting part, then dumps it. Reading parses the text, checks that the root is
 * an object, fills a default-constructed GameData through MemberReader, and ends in Repair, which
 * pulls out-of-range values back. The readers share one problem string: the first fault sets it,
 * later lookups then find nothing, and Read throws away what was half filled. The member names in
 * the write functions must match those in the read functions, since a name that differs reads as
 * missing and silently leaves the default.
 */
#include "game/core/GameDataJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Reads members of one JSON object into typed fields. The first problem
// stops the reading; a missing member leaves its field as it is.
class MemberReader {
public:
    // Keeps references to both the object and the problem string, so both must outlive the reader.
    // The path is a prefix such as "user." that goes in front of member names in messages.
    MemberReader(const Json& object, std::string path, std::string& problem)
        : _object(object), _path(std::move(path)), _problem(problem) {}

    // An empty problem string is the success state, so no separate flag exists; readers given the
    // same string see each other's failures.
    bool Ok() const { return _problem.empty(); }

    // The field is assigned only after the range check passes, so the narrowing cast cannot lose
    // bits and a refused value leaves the field as it was.
    void Int(const char* name, int& field) {
        std::int64_t value = 0;
        if (const Json* member = Find(name); member && Integer(name, *member, value, INT32_MIN, INT32_MAX)) {
            field = static_cast<int>(value);
        }
    }

    // Passes the full 64-bit range as bounds, so for this width only an unsigned number above the
    // signed maximum can be out of range.
    void Long(const char* name, long long& field) {
        std::int64_t value = 0;
        if (const Json* member = Find(name);
            member && Integer(name, *member, value, std::numeric_limits<std::int64_t>::min(),
                              std::numeric_limits<std::int64_t>::max())) {
            field = value;
        }
    }

    // Goes through Int with the current value as the start, so a missing or refused member casts
    // back to the same enumerator. A number outside the enumeration is stored as it is; Repair has
    // to run before the value is used as an index.
    template <typename Enum>
    void EnumValue(const char* name, Enum& field) {
        int value = static_cast<int>(field);
        Int(name, value);
        field = static_cast<Enum>(value);
    }

    // Null is refused here, as it is for numbers and dates, whereas strings, lists, maps and
    // nested objects treat null as missing. The numbers 0 and 1 are refused too.
    void Bool(const char* name, bool& field) {
        const Json* member = Find(name);
        if (!member)
            return;
        if (!member->is_boolean())
            return Fail(name, "must be true or false", *member);
        field = member->get<bool>();
    }

    void Float(const char* name, float& field) {
        const Json* member = Find(name);
        if (!member)
            return;
        if (!member->is_number())
            return Fail(name, "must be a number", *member);
        // A double beyond the float range has no float value (converting it is undefined):
        // it reads as an infinity of its sign, which the repair then treats like any other.
        const double value = member->get<double>();
        // For example, 1e39 becomes positive infinity and -1e39 negative infinity; Repair later
        // turns either into 0 for playTime and into 1 for a volume.
        field = std::abs(value) <= std::numeric_limits<float>::max()
                    ? static_cast<float>(value)
                    : std::copysign(std::numeric_limits<float>::infinity(), value);
    }

    void String(const char* name, std::string& field) {
        const Json* member = Find(name);
        if (!member || member->is_null())
            return;
        if (!member->is_string())
            return Fail(name, "must be a string", *member);
        field = member->get<std::string>();
    }

    // Replaces the whole list instead of merging with the default one, so the saved length wins,
    // even when it is zero.
    void IntList(const char* name, std::vector<int>& field) {
        const Json* member = Find(name);
        if (!member || member->is_null())
            return;
        if (!member->is_array())
            return Fail(name, "must be an array", *member);
        // Elements are gathered aside and moved in at the end, so a bad element halfway leaves the
        // field untouched.
        std::vector<int> values;
        values.reserve(member->size());
        for (const Json& element : *member) {
            std::int64_t value = 0;
            if (!Integer(name, element, value, INT32_MIN, INT32_MAX))
                return;
            values.push_back(static_cast<int>(value));
        }
        field = std::move(values);
    }

    void BoolMap(const char* name, std::map<std::string, bool>& field) {
        const Json* member = Find(name);
        if (!member || member->is_null())
            return;
        if (!member->is_object())
            return Fail(name, "must be an object", *member);
        std::map<std::string, bool> values;
        for (auto it = member->begin(); it != member->end(); ++it) {
            if (!it->is_boolean())
                return Fail(name, "must map to true or false", *it);
            values[it.key()] = it->get<bool>();
        }
        field = std::move(values);
    }

    void NotificationMap(const char* name, std::map<PushNotificationType, int>& field) {
        const Json* member = Find(name);
        if (!member || member->is_null())
            return;
        if (!member->is_object())
            return Fail(name, "must be an object", *member);
        std::map<PushNotificationType, int> values;
        for (auto it = member->begin(); it != member->end(); ++it) {
            std::int64_t id = 0;
            // The id is checked before the key is looked up, so a malformed id makes the save
            // unreadable even under a key that would have been skipped.
            if (!Integer(name, *it, id, INT32_MIN, INT32_MAX))
                return;
            // A type this build does not know has no notification to cancel.
            if (auto type = PushNotificationTypeFromName(it.key()))
                values[*type] = static_cast<int>(id);
        }
        field = std::move(values);
    }

    void Date(const char* name, LocalDateTime& field, const std::function<int(std::int64_t)>& localOffset) {
        const Json* member = Find(name);
        if (!member)
            return;
        if (!member->is_string())
            return Fail(name, "must be an ISO 8601 date-time text", *member);
        auto parsed = LocalDateTime::FromIso8601(member->get_ref<const std::string&>(), localOffset);
        if (!parsed)
            return Fail(name, "must be an ISO 8601 date-time text", *member);
        // A time at the calendar's very ends that the device's zone pushes past
        // them could not be written back: the next load would find the save
        // unreadable. No flow reads this time, so the default stands instead.
        if (parsed->IsWritable())
            field = *parsed;
    }

    // A nested object member; null counts as missing.
    const Json* Object(const char* name) {
        const Json* member = Find(name);
        if (!member || member->is_null())
            return nullptr;
        if (!member->is_object()) {
            Fail(name, "must be an object", *member);
            return nullptr;
        }
        return member;
    }

private:
    // Returns null both for an absent member and once a problem is recorded. The second case is
    // what lets callers list their reads one after another without checking in between. The
    // pointer refers into the parsed document and is valid only as long as that is.
    const Json* Find(const char* name) const {
        if (!Ok())
            return nullptr;
        auto it = _object.find(name);
        return it == _object.end() ? nullptr : &*it;
    }

    // Checks that a value is a whole number within min and max and reports the problem itself, so
    // callers just stop on false. On false, out may already hold the refused value and must not be
    // used. A number written with a fraction, such as 3.0, is a float to the parser and is
    // refused.
    bool Integer(const char* name, const Json& value, std::int64_t& out, std::int64_t min, std::int64_t max) {
        // The parser stores non-negative integers as unsigned, so they are compared before the
        // signed conversion; 18446744073709551615 would otherwise turn into -1 and pass. With an
        // int field, 3000000000 exceeds 2147483647 and fails here. The lower bound needs no test
        // because the callers pass negative minimums.
        if (value.is_number_unsigned()) {
            auto unsignedValue = value.get<std::uint64_t>();
            if (unsignedValue > static_cast<std::uint64_t>(max)) {
                Fail(name, "is out of range", value);
                return false;
            }
            out = static_cast<std::int64_t>(unsignedValue);
            return true;
        }
        if (!value.is_number_integer()) {
            Fail(name, "must be an integer", value);
            return false;
        }
        out = value.get<std::int64_t>();
        if (out < min || out > max) {
            Fail(name, "is out of range", value);
            return false;
        }
        return true;
    }

    // Keeps the first problem and ignores later ones, so the message names the member where
    // reading stopped, such as "user.money".
    void Fail(const char* name, const std::string& what, const Json& found) {
        if (!Ok())
            return;
        _problem = "member \"" + _path + name + "\" " + what + ", found " + JsonText::TypeName(found);
    }

    const Json& _object;
    std::string _path;
    std::string& _problem;
};

void ReadUser(const Json& object, UserData& user, std::string& problem,
              const std::function<int(std::int64_t)>& localOffset) {
    MemberReader read(object, "user.", problem);
    read.Int("money", user.money);
    read.Int("level", user.level);
    read.Int("killCount", user.killCount);
    read.Int("colorRaceTrophyCount", user.colorRaceTrophyCount);
    read.Int("challengeTrophyCount", user.challengeTrophyCount);
    read.String("name", user.name);
    read.Long("lastFreeSpinTime", user.lastFreeSpinTime);
    read.Long("lastDailyRewardClaim", user.lastDailyRewardClaim);
    read.Int("numSpin", user.numSpin);
    read.Int("numDailyReward", user.numDailyReward);
    read.Bool("isConsentUpdated", user.isConsentUpdated);
    read.EnumValue("currentSkin1", user.currentSkin1);
    read.EnumValue("currentBackpack", user.currentBackpack);
    read.IntList("skinStatus1", user.skinStatus1);
    read.IntList("backPackStatus1", user.backPackStatus1);
    read.Int("totalScoreOffset", user.totalScoreOffset);
    read.Int("sessionPlayed", user.sessionPlayed);
    read.Float("playTime", user.playTime);
    read.Date("lastTimeLogOut", user.lastTimeLogOut, localOffset);
    // The counter is private, so it is read into a local that starts at the present value and goes
    // back through the clamping setter: a saved 7 becomes 3, and a missing member changes nothing.
    int keyCount = user.KeyCount();
    read.Int("KeyCount", keyCount);
    user.SetKeyCount(keyCount);
    read.Bool("showChallengeTut", user.showChallengeTut);
    read.Bool("showArenaGuide", user.showArenaGuide);
    read.BoolMap("freeFirstTimeRewardMap", user.freeFirstTimeRewardMap);
    read.Int("bestArenaKills", user.bestArenaKills);
    read.Float("bestColorRaceSeconds", user.bestColorRaceSeconds);
    read.Float("bestChallengeSeconds", user.bestChallengeSeconds);
    read.Int("fewestChallengeLivesLost", user.fewestChallengeLivesLost);
}

void ReadSetting(const Json& object, SettingData& setting, std::string& problem) {
    MemberReader read(object, "setting.", problem);
    read.Int("sound", setting.sound);
    read.Bool("haptic", setting.haptic);
    read.Int("highPerformance", setting.highPerformance);
    read.Bool("enablePn", setting.enablePn);
    read.Bool("requestedPn", setting.requestedPn);
    read.NotificationMap("androidPnIndexes", setting.androidPnIndexes);
    read.Float("musicVolume", setting.musicVolume);
    read.Float("effectsVolume", setting.effectsVolume);
    read.Int("quality", setting.quality);
    read.Float("joystickSize", setting.joystickSize);
    read.Bool("joystickFloating", setting.joystickFloating);
    read.Bool("reduceMotion", setting.reduceMotion);
}

// The ordered JSON type keeps members in the order they are assigned, so the text follows the
// sequence of these lines.
OrderedJson WriteUser(const UserData& user) {
    OrderedJson out;
    out["money"] = user.money;
    out["level"] = user.level;
    out["killCount"] = user.killCount;
    out["colorRaceTrophyCount"] = user.colorRaceTrophyCount;
    out["challengeTrophyCount"] = user.challengeTrophyCount;
    out["name"] = user.name;
    out["lastFreeSpinTime"] = user.lastFreeSpinTime;
    out["lastDailyRewardClaim"] = user.lastDailyRewardClaim;
    out["numSpin"] = user.numSpin;
    out["numDailyReward"] = user.numDailyReward;
    out["isConsentUpdated"] = user.isConsentUpdated;
    out["currentSkin1"] = static_cast<int>(user.currentSkin1);
    out["currentBackpack"] = static_cast<int>(user.currentBackpack);
    out["skinStatus1"] = user.skinStatus1;
    out["backPackStatus1"] = user.backPackStatus1;
    out["totalScoreOffset"] = user.totalScoreOffset;
    out["sessionPlayed"] = user.sessionPlayed;
    out["playTime"] = JsonText::Float(user.playTime);
    out["lastTimeLogOut"] = user.lastTimeLogOut.ToIso8601();
    out["KeyCount"] = user.KeyCount();
    out["showChallengeTut"] = user.showChallengeTut;
    out["showArenaGuide"] = user.showArenaGuide;
    // Set to an empty object first, so that a map with no entries is still written as an object.
    out["freeFirstTimeRewardMap"] = OrderedJson::object();
    for (const auto& [key, used] : user.freeFirstTimeRewardMap)
        out["freeFirstTimeRewardMap"][key] = used;
    out["bestArenaKills"] = user.bestArenaKills;
    out["bestColorRaceSeconds"] = JsonText::Float(user.bestColorRaceSeconds);
    out["bestChallengeSeconds"] = JsonText::Float(user.bestChallengeSeconds);
    out["fewestChallengeLivesLost"] = user.fewestChallengeLivesLost;
    return out;
}

OrderedJson WriteSetting(const SettingData& setting) {
    OrderedJson out;
    out["sound"] = setting.sound;
    out["haptic"] = setting.haptic;
    out["highPerformance"] = setting.highPerformance;
    out["enablePn"] = setting.enablePn;
    out["requestedPn"] = setting.requestedPn;
    out["androidPnIndexes"] = OrderedJson::object();
    for (const auto& [type, id] : setting.androidPnIndexes) {
        // The name serves as the key that NotificationMap looks up on reading, so a type without a
        // name is left out.
        std::string_view name = PushNotificationTypeName(type);
        if (!name.empty())
            out["androidPnIndexes"][std::string(name)] = id;
    }
    out["musicVolume"] = JsonText::Float(setting.musicVolume);
    out["effectsVolume"] = JsonText::Float(setting.effectsVolume);
    out["quality"] = setting.quality;
    out["joystickSize"] = JsonText::Float(setting.joystickSize);
    out["joystickFloating"] = setting.joystickFloating;
    out["reduceMotion"] = setting.reduceMotion;
    return out;
}

}  // namespace

std::string GameDataJson::Write(const GameData& data) {
    OrderedJson root;
    root["user"] = WriteUser(data.user);
    root["setting"] = WriteSetting(data.setting);
    return JsonText::Dump(root);
}

GameDataJson::ReadResult GameDataJson::Read(std::string_view text,
                                            const std::function<int(std::int64_t)>& localOffset) {
    // The status starts as Unreadable, so the early returns below need only fill in the problem.
    ReadResult result;
    auto parsed = JsonText::Parse(text, kLimits);
    if (!parsed) {
        result.problem = parsed.problem;
        return result;
    }
    const Json& root = *parsed.value;
    if (root.is_null()) {
        result.status = Status::Null;
        return result;
    }
    if (!root.is_object()) {
        result.problem = "the save must be an object, found " + JsonText::TypeName(root);
        return result;
    }
    std::string problem;
    // The empty path makes messages about the two top-level members name them plainly. After a
    // failure in the user part, the lookup of the setting part returns null and that part is
    // skipped.
    MemberReader members(root, "", problem);
    if (const Json* user = members.Object("user"))
        ReadUser(*user, result.data.user, problem, localOffset);
    if (const Json* setting = members.Object("setting"))
        ReadSetting(*setting, result.data.setting, problem);
    if (!problem.empty()) {
        // Fields read before the fault are already in place, so the data is reset and the caller
        // gets plain defaults, not a mixture.
        result.data = GameData{};
        result.problem = std::move(problem);
        return result;
    }
    // Runs only once everything has been read. An empty object also gets this far and yields the
    // defaults with status Data.
    Repair(result.data);
    result.status = Status::Data;
    return result;
}

void GameDataJson::Repair(GameData& data) {
    UserData& user = data.user;
    // The level counts from 1, so it has its own lower bound: a saved 0 becomes 1, and 2000000000
    // becomes 1000000000.
    user.level = std::clamp(user.level, 1, kMaxCounter);
    for (int* counter : {&user.killCount, &user.colorRaceTrophyCount, &user.challengeTrophyCount,
                         &user.numSpin, &user.numDailyReward}) {
        *counter = std::clamp(*counter, 0, kMaxCounter);
    }
    // Compared as integers because EnumValue may have stored any number. None (-1) is kept, while
    // 18 lies past Skin17 and falls back to Default.
    int skin = static_cast<int>(user.currentSkin1);
    if (skin < static_cast<int>(Skin::None) || skin > static_cast<int>(Skin::Skin17))
        user.currentSkin1 = Skin::Default;
    int backpack = static_cast<int>(user.currentBackpack);
    if (backpack < static_cast<int>(BACKPACK::NONE) || backpack > static_cast<int>(BACKPACK::BACKPACK8)) {
        user.currentBackpack = BACKPACK::NONE;
    }
    if (!std::isfinite(user.playTime) || user.playTime < 0)
        user.playTime = 0;
    user.bestArenaKills = std::clamp(user.bestArenaKills, 0, kMaxCounter);
    // The lower bound is -1, not 0, because -1 means no course has been finished yet, while 0 is a
    // real record.
    user.fewestChallengeLivesLost = std::clamp(user.fewestChallengeLivesLost, -1, kMaxCounter);
    for (float* seconds : {&user.bestColorRaceSeconds, &user.bestChallengeSeconds}) {
        if (!std::isfinite(*seconds) || *seconds < 0)
            *seconds = 0;
    }
    SettingData& setting = data.setting;
    // Finiteness is tested before clamping, since std::clamp would hand a NaN straight back. An
    // infinity of either sign gives full volume, while a finite 1.7 is clamped to 1 and -0.5 to 0.
    for (float* volume : {&setting.musicVolume, &setting.effectsVolume})
        *volume = std::isfinite(*volume) ? std::clamp(*volume, 0.0f, 1.0f) : 1.0f;
    setting.quality = std::clamp(setting.quality, 0, kQualityLevels - 1);
    setting.joystickSize = std::isfinite(setting.joystickSize)
                               ? std::clamp(setting.joystickSize, kJoystickSizeMin, kJoystickSizeMax)
                               : 1.0f;
}

}  // namespace game
