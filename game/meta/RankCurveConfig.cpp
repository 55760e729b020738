/*
 * Reads the leaderboard's curve from JSON text, checks it and turns its keys into two polylines.
 * Current() serves the installed curve; when there is none it fills the slot through Load(), which
 * runs Parse on the file, or with Fallback() if that fails. Parse hands each key to ReadKey, whose
 * strict ordering matters later: Polyline divides by the distance between neighbouring keys.
 */
#include "game/meta/RankCurveConfig.h"

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/util/JsonText.h"

namespace game {

namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;
// Places up to this limit stay below 2^24, so they convert to float exactly when the curves are
// built.
constexpr int kMaxPlace = 10'000'000;
constexpr int kMaxKills = 100'000'000;
constexpr float kMaxNoise = 10;

// A function-local static is created on first call, so static initialisers such as the one below
// can use it in any order.
std::optional<RankCurveConfig>& Installed() {
    static std::optional<RankCurveConfig> installed;
    return installed;
}

// The variable exists only to run the registration at start-up. After a reset the next Current()
// loads the file again.
[[maybe_unused]] const bool kInstalledResets = engine::ProcessState::Register([] { Installed().reset(); });

// Straight lines between the points: each key's slopes are those of its two segments.
engine::AnimationCurve Polyline(const std::vector<engine::Keyframe>& points) {
    std::vector<engine::Keyframe> keys = points;
    // Equal tangents at both ends make a segment straight. The fallback's single segment has slope
    // (0 - 50,000) / (500,000 - 1), about -0.1. Key times must differ, or the division has no
    // valid result; writing index + 1 < size also keeps an empty list from wrapping around.
    for (std::size_t index = 0; index + 1 < keys.size(); ++index) {
        const float slope =
            (keys[index + 1].value - keys[index].value) / (keys[index + 1].time - keys[index].time);
        keys[index].outTangent = slope;
        keys[index + 1].inTangent = slope;
    }
    return engine::AnimationCurve(std::move(keys));
}

void ReadKey(const nlohmann::json& element, const std::string& field, ContentReader& read,
             std::vector<RankCurveConfig::Key>& keys) {
    if (!read.Object(element, field, {"place", "kills"}))
        return;
    // A missing member has to be reported explicitly, since Key's defaults of place 1 and kills 0
    // would pass the range checks.
    for (const char* member : {"place", "kills"}) {
        if (!ContentReader::Has(element, member))
            read.Fail(ContentReader::Join(field, member), "missing");
    }
    RankCurveConfig::Key key;
    read.Int(element, field, "place", key.place, 1, kMaxPlace);
    read.Int(element, field, "kills", key.kills, 0, kMaxKills);
    if (!read.Ok())
        return;
    // Equal neighbours are refused too: 500 kills at place 1 and again at place 10 fails. Each
    // column becomes the time axis of one of the curves, so neither may repeat a value.
    if (keys.empty() && key.place != 1) {
        read.Fail(ContentReader::Join(field, "place"),
                  "the first key must be place 1, found " + std::to_string(key.place));
    } else if (!keys.empty() && key.place <= keys.back().place) {
        read.Fail(ContentReader::Join(field, "place"), "places must rise from key to key, found " +
                                                           std::to_string(key.place) + " after " +
                                                           std::to_string(keys.back().place));
    } else if (!keys.empty() && key.kills >= keys.back().kills) {
        read.Fail(ContentReader::Join(field, "kills"), "kills must fall from key to key, found " +
                                                           std::to_string(key.kills) + " after " +
                                                           std::to_string(keys.back().kills));
    }
    // A key that failed the order check is still added, but Parse then skips the remaining
    // elements and returns no config.
    keys.push_back(key);
}

}  // namespace

engine::AnimationCurve RankCurveConfig::RankToKillCurve() const {
    std::vector<engine::Keyframe> points;
    points.reserve(keys.size());
    for (const Key& key : keys)
        points.push_back({static_cast<float>(key.place), static_cast<float>(key.kills), 0, 0});
    return Polyline(points);
}

engine::AnimationCurve RankCurveConfig::KillToRankCurve() const {
    std::vector<engine::Keyframe> points;
    points.reserve(keys.size());
    // Kills fall along the keys, so walking them backwards gives the rising times a curve needs:
    // the fallback yields 0, then 50,000.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        points.push_back({static_cast<float>(key->kills), static_cast<float>(key->place), 0, 0});
    return Polyline(points);
}

RankCurveConfig RankCurveConfig::Fallback() {
    RankCurveConfig config;
    config.keys = {{1, 50'000}, {500'000, 0}};
    return config;
}

RankCurveConfig::ReadResult RankCurveConfig::Parse(std::string_view text) {
    ContentReader read(kFile);
    auto parsed = JsonText::Parse(text, JsonLimits{kMaxFileBytes, 8});
    if (!parsed) {
        read.Fail("", parsed.problem);
        return {std::nullopt, read.error()};
    }
    const nlohmann::json& root = *parsed.value;
    RankCurveConfig config;
    if (read.Object(root, "", {"noise", "keys"})) {
        read.Float(root, "", "noise", config.noise, 0, kMaxNoise);
        // The range above starts at 0, and a noise of 0 could not be divided by.
        if (read.Ok() && !(config.noise > 0))
            read.Fail("noise", "must be above 0");
        if (read.Ok() && !ContentReader::Has(root, "keys"))
            read.Fail("keys", "missing");
        std::size_t count =
            read.Array(root, "", "keys", [&](const nlohmann::json& element, const std::string& field) {
                // Once something has failed, later elements are skipped, so the first problem is
                // the one reported.
                if (read.Ok())
                    ReadKey(element, field, read, config.keys);
            });
        // Fewer than two keys would leave no segment to draw a line through.
        if (read.Ok() && count < 2)
            read.Fail("keys", "needs at least 2 keys, found " + std::to_string(count));
    }
    if (!read.Ok())
        return {std::nullopt, read.error()};
    return {std::move(config), std::nullopt};
}

RankCurveConfig::ReadResult RankCurveConfig::Load() {
    return LoadContentFile(kFile, kMaxFileBytes, &Parse);
}

const RankCurveConfig& RankCurveConfig::Current() {
    std::optional<RankCurveConfig>& installed = Installed();
    if (!installed) {
        ReadResult result = Load();
        if (result.config) {
            installed = std::move(result.config);
        } else {
            // Reading result.error relies on a ReadResult without a config carrying an error. The
            // fallback is stored as installed, so the file is not tried again on the next call.
            engine::Log::Error("[RankCurve] " + result.error->Message() +
                               "; the leaderboard uses a plain curve");
            installed = Fallback();
        }
    }
    return *installed;
}

// Nothing is checked here, so the caller's keys must already follow Parse's rules. References from
// Current() point into the same slot and see the new curve.
void RankCurveConfig::Install(RankCurveConfig config) {
    Installed() = std::move(config);
}

}  // namespace game
