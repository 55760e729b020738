/*
 * Writes a recorded run as JSON text and reads it back. Parse goes from the outside in: size,
 * syntax, format number, unknown members, then the type and range of each value. It stops at the
 * first problem, names it in error and returns nothing, so a caller never gets a half-filled
 * replay. Apart from the format and the seed, a member that is missing keeps the default of the
 * struct.
 */
#include "game/automation/ReplayFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

constexpr double kMaxClockOffsetSeconds = 1e10;
constexpr int kMaxStartLevel = 1000000;

// Must list each member that Write puts out. One that is written but not listed here makes Parse
// refuse the game's own replays as having an unknown member.
const char* const kMembers[] = {
    "knockaboutReplay", "build",       "seed",     "ads",   "consent",      "offline",   "noAnalytics",
    "startLevel",       "clockOffset", "autoplay", "until", "remoteConfig", "dataFiles", "script"};

bool Known(const std::string& key) {
    for (const char* member : kMembers) {
        if (key == member)
            return true;
    }
    return false;
}

bool IsOneOf(const std::string& value, std::initializer_list<const char*> allowed) {
    for (const char* entry : allowed) {
        if (value == entry)
            return true;
    }
    return false;
}

}  // namespace

std::string ReplayFile::Write() const {
    Json json;
    json["knockaboutReplay"] = kFormat;
    json["build"] = build;
    // As text: a JSON number loses a 64-bit seed's last digits in many readers.
    json["seed"] = std::to_string(seed);
    json["ads"] = ads;
    json["consent"] = consent;
    json["offline"] = offline;
    json["noAnalytics"] = noAnalytics;
    json["startLevel"] = startLevel;
    json["clockOffset"] = clockOffsetSeconds;
    json["autoplay"] = autoplay;
    json["until"] = until;
    json["remoteConfig"] = remoteConfig;
    // Created before the loop so that a run without data files still writes an empty object. The
    // map is sorted by name, so equal contents give equal text.
    json["dataFiles"] = Json::object();
    for (const auto& [name, text] : dataFiles)
        json["dataFiles"][name] = text;
    json["script"] = script;
    // Indented by one space per level, which puts members on lines of their own.
    return json.dump(1) + "\n";
}

std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, std::string& error) {
    // Checked before parsing, so an oversized text costs no parsing work. Exactly 16 MiB still
    // passes.
    if (text.size() > kMaxBytes) {
        error = "larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MiB";
        return std::nullopt;
    }
    // The false turns exceptions off: broken JSON comes back as a discarded value, tested next.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (!json.contains("knockaboutReplay")) {
        error = "not a replay (no \"knockaboutReplay\" member)";
        return std::nullopt;
    }
    const Json& format = json["knockaboutReplay"];
    // The type test comes first because get would throw on a text. A format of 1.0 is refused too,
    // as it parses as a float. Checking the format before the member names lets a replay of
    // another format be reported as such and not as an unknown member.
    if (!format.is_number_integer() || format.get<std::int64_t>() != kFormat) {
        error = "knockaboutReplay: format " + format.dump() + " is not the one this game plays (" +
                std::to_string(kFormat) + ")";
        return std::nullopt;
    }
    for (const auto& [key, value] : json.items()) {
        if (!Known(key)) {
            error = "unknown member \"" + key + "\"";
            return std::nullopt;
        }
    }
    ReplayFile replay;
    auto fail = [&error](const std::string& member, const std::string& why) {
        error = member + ": " + why;
        return std::nullopt;
    };
    // True also when the member is missing, with out left untouched; false means the wrong type
    // only. That is why the seed, which has to be there, gets its own contains test.
    auto text_of = [&](const char* member, std::string& out) {
        if (!json.contains(member))
            return true;
        if (!json[member].is_string())
            return false;
        out = json[member].get<std::string>();
        return true;
    };
    auto flag_of = [&](const char* member, bool& out) {
        if (!json.contains(member))
            return true;
        if (!json[member].is_boolean())
            return false;
        out = json[member].get<bool>();
        return true;
    };
    if (!text_of("build", replay.build))
        return fail("build", "must be a text");
    std::string seed;
    if (!json.contains("seed") || !text_of("seed", seed))
        return fail("seed", "must be given as a text of digits");
    // 2^64-1 has 20 digits, so longer texts cannot fit. Allowing digits only also keeps out the
    // signs and leading spaces that strtoull would accept; it would wrap "-1" round to the largest
    // value.
    if (seed.empty() || seed.size() > 20 || seed.find_first_not_of("0123456789") != std::string::npos)
        return fail("seed", "must be a whole number from 0 to 2^64-1");
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // look like a failure. Twenty nines pass the digit test and are caught here.
    errno = 0;
    const unsigned long long value = std::strtoull(seed.c_str(), nullptr, 10);
    if (errno == ERANGE)
        return fail("seed", "must be a whole number from 0 to 2^64-1");
    replay.seed = value;
    if (!text_of("ads", replay.ads) || !IsOneOf(replay.ads, {"fill", "nofill", "flaky", "off"}))
        return fail("ads", "must be fill, nofill, flaky or off");
    if (!text_of("consent", replay.consent) ||
        !IsOneOf(replay.consent, {"required", "notrequired", "denied"}))
        return fail("consent", "must be required, notrequired or denied");
    if (!flag_of("offline", replay.offline))
        return fail("offline", "must be true or false");
    if (!flag_of("noAnalytics", replay.noAnalytics))
        return fail("noAnalytics", "must be true or false");
    if (!flag_of("autoplay", replay.autoplay))
        return fail("autoplay", "must be true or false");
    if (json.contains("startLevel")) {
        const Json& level = json["startLevel"];
        // The bounds are tested in 64 bits, so the later conversion to int cannot cut anything
        // off. 4.0 is refused because it is not an integer in JSON terms.
        if (!level.is_number_integer() || level.get<std::int64_t>() < 0 ||
            level.get<std::int64_t>() > kMaxStartLevel)
            return fail("startLevel", "must be a whole number from 0 to " + std::to_string(kMaxStartLevel));
        replay.startLevel = level.get<int>();
    }
    if (json.contains("clockOffset")) {
        const Json& offset = json["clockOffset"];
        // Whole numbers are accepted as well and converted to double. The limit applies to both
        // signs, so the clock may be moved back or forward.
        if (!offset.is_number() || !std::isfinite(offset.get<double>()) ||
            std::fabs(offset.get<double>()) > kMaxClockOffsetSeconds)
            return fail("clockOffset", "must be a number of seconds, at most 1e10 either way");
        replay.clockOffsetSeconds = offset.get<double>();
    }
    if (!text_of("until", replay.until))
        return fail("until", "must be a text");
    if (!text_of("remoteConfig", replay.remoteConfig))
        return fail("remoteConfig", "must be a text");
    if (!text_of("script", replay.script))
        return fail("script", "must be a text");
    if (json.contains("dataFiles")) {
        const Json& files = json["dataFiles"];
        if (!files.is_object())
            return fail("dataFiles", "must be an object of file names and texts");
        for (const auto& [name, text] : files.items()) {
            bool known = false;
            // The name must equal a listed one exactly, so a name with a folder in front, such as
            // "x/prefs.json", is refused.
            for (const char* allowed : kDataFiles)
                known = known || name == allowed;
            if (!known)
                return fail("dataFiles",
                            "\"" + name + "\" is not a file of the data folder a replay may carry");
            if (!text.is_string())
                return fail("dataFiles", "\"" + name + "\" must be a text");
            replay.dataFiles[name] = text.get<std::string>();
        }
    }
    return replay;
}

}  // namespace game
