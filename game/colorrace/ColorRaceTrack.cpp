/*
 * Reads the authored track, checks it and keeps the one the scene is built from. Load fetches the
 * text and Parse turns it into a track or the error to report, using one ContentReader whose
 * failure state makes later steps stand down. CheckColorRaceContent then tests the track against
 * the colors in play and installs it if both fit. Current returns the installed track and loads
 * one itself if none is there. The installed track lives in one process-wide optional that a
 * process reset empties.
 */
#include "game/colorrace/ColorRaceTrack.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/colorrace/ColorRaceMaterials.h"
#include "game/colorrace/ColorSymbols.h"
#include "game/util/ContentPaths.h"
#include "game/util/JsonText.h"

namespace game {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr int kMaxColumns = 15;
constexpr int kMaxRows = 400;
constexpr float kMaxSize = 50;
constexpr float kMaxLength = 200;
constexpr std::size_t kMaxBots = 30;

// A local static is built on first use, so it is ready however early in start-up it is asked for.
std::optional<ColorRaceTrack>& Installed() {
    static std::optional<ColorRaceTrack> installed;
    return installed;
}

// The variable exists for its initializer, which registers the reset before main code runs. After
// a reset, the next Current loads the track again.
[[maybe_unused]] const bool kInstalledReset = engine::ProcessState::Register([] { Installed().reset(); });

// A point given as [a, b] of numbers within +-limit.
bool ReadPair(const Json& value, const std::string& field, ContentReader& read, engine::Vec2& out,
              float limit) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        read.Fail(field, "must be [x, z], two numbers");
        return false;
    }
    const float a = value[0].get<float>();
    const float b = value[1].get<float>();
    // Written as a negated "within" test so that NaN, which fails every comparison, is refused as
    // well. out is written only after both checks pass.
    if (!(std::abs(a) <= limit && std::abs(b) <= limit)) {
        read.Fail(field, "must lie within " + std::to_string(static_cast<int>(limit)) + " of the origin");
        return false;
    }
    out = {a, b};
    return true;
}

void ReadFraming(const Json& root, const std::string& path, ContentReader& read,
                 ColorRaceTrack::Framing& out) {
    if (!ContentReader::Has(root, "pitch") && !ContentReader::Has(root, "distance") && !root.is_object())
        return;
    if (!read.Object(root, path, {"pitch", "distance"}))
        return;
    read.Float(root, path, "pitch", out.pitch, -89, 89);
    read.Float(root, path, "distance", out.distance, 1, 100);
}

// Cameras are optional: a part left out keeps the defaults from the header, for instance pitch 40
// and distance 15 for the race camera. Each present part is read separately, so a file may change
// just one.
void ReadCameras(const Json& root, ContentReader& read, ColorRaceTrack& track) {
    if (!ContentReader::Has(root, "cameras"))
        return;
    const Json& cameras = root["cameras"];
    if (!read.Object(cameras, "cameras", {"race", "close", "overview"}))
        return;
    if (ContentReader::Has(cameras, "race"))
        ReadFraming(cameras["race"], "cameras.race", read, track.race);
    if (ContentReader::Has(cameras, "close"))
        ReadFraming(cameras["close"], "cameras.close", read, track.close);
    if (!ContentReader::Has(cameras, "overview"))
        return;
    const Json& overview = cameras["overview"];
    if (!read.Object(overview, "cameras.overview", {"position", "pitch", "yaw"}))
        return;
    if (ContentReader::Has(overview, "position")) {
        const Json& position = overview["position"];
        if (!position.is_array() || position.size() != 3 || !position[0].is_number() ||
            !position[1].is_number() || !position[2].is_number()) {
            read.Fail("cameras.overview.position", "must be [x, y, z], three numbers");
        } else {
            track.overview.position = {position[0].get<float>(), position[1].get<float>(),
                                       position[2].get<float>()};
        }
    }
    read.Float(overview, "cameras.overview", "pitch", track.overview.pitch, -89, 89);
    read.Float(overview, "cameras.overview", "yaw", track.overview.yaw, -360, 360);
}

// Unlike the cameras, the grid has to be in the file; its absence is a failure.
void ReadGrid(const Json& root, ContentReader& read, GridLayout& grid) {
    if (!ContentReader::Has(root, "grid")) {
        read.Fail("grid", "missing");
        return;
    }
    const Json& value = root["grid"];
    if (!read.Object(value, "grid", {"columns", "rows", "columnSize", "rowSize"}))
        return;
    read.Int(value, "grid", "columns", grid.columns, 1, kMaxColumns);
    read.Int(value, "grid", "rows", grid.rows, 1, kMaxRows);
    read.Float(value, "grid", "columnSize", grid.columnSize, 0.5f, kMaxSize);
    read.Float(value, "grid", "rowSize", grid.rowSize, 0.5f, kMaxSize);
}

// A spawn must stand on the start pad, clear of its edges.
void CheckSpawn(const engine::Vec2& spawn, const std::string& field, const ColorRaceTrack& track,
                ContentReader& read) {
    // Needs the grid, platformSize and startLength already read. With 5 columns, a pitch of 3.3,
    // platforms of 3 and a start of 8, x may reach 8.25 - 0.5 = 7.75 either way, and z runs from
    // -1.65 - 8 + 0.5 = -9.15 to -1.5 - 0.3 - 0.5 = -2.3. The default player spawn (0, -4) fits.
    const float halfWidth = static_cast<float>(track.grid.columns) * 0.5f * track.grid.columnSize - 0.5f;
    const float gap = track.grid.rowSize - track.platformSize;
    const float padStart = -track.grid.rowSize * 0.5f - track.startLength + 0.5f;
    const float padEnd = -track.platformSize * 0.5f - gap - 0.5f;
    if (std::abs(spawn.x) > halfWidth || spawn.y < padStart || spawn.y > padEnd) {
        read.Fail(field, "must stand on the start pad (x within " + std::to_string(halfWidth) + ", z from " +
                             std::to_string(padStart) + " to " + std::to_string(padEnd) + ")");
    }
}

}  // namespace

// Sizes are read before spawns, because CheckSpawn derives the pad from them. Exactly one half of
// the result is meant to be filled: a failure anywhere discards the partly filled track.
ColorRaceTrack::ReadResult ColorRaceTrack::Parse(std::string_view text) {
    ContentReader read(kFile);
    auto parsed = JsonText::Parse(text, JsonLimits{kMaxFileBytes, 8});
    if (!parsed) {
        read.Fail("", parsed.problem);
        return {std::nullopt, read.error()};
    }
    const Json& root = *parsed.value;
    ColorRaceTrack track;
    if (read.Object(root, "",
                    {"grid", "platformSize", "platformThickness", "maxRowBetweenSameColor", "startLength",
                     "finishLength", "playerSpawn", "botSpawns", "cameras"})) {
        ReadGrid(root, read, track.grid);
        read.Float(root, "", "platformSize", track.platformSize, 0.5f, kMaxSize);
        read.Float(root, "", "platformThickness", track.platformThickness, 0.1f, 5);
        read.Int(root, "", "maxRowBetweenSameColor", track.maxRowBetweenSameColor, 1, kMaxRows);
        read.Float(root, "", "startLength", track.startLength, 2, kMaxLength);
        read.Float(root, "", "finishLength", track.finishLength, 2, kMaxLength);
        // Sizes are compared only if everything so far was read well, so a bad number is reported
        // as itself and not as a platform that is too wide.
        if (read.Ok() &&
            (track.platformSize > track.grid.columnSize || track.platformSize > track.grid.rowSize))
            read.Fail("platformSize", "must not be wider than the grid's columnSize and rowSize");
        if (read.Ok() && ContentReader::Has(root, "playerSpawn") &&
            ReadPair(root["playerSpawn"], "playerSpawn", read, track.playerSpawn, kMaxLength)) {
            CheckSpawn(track.playerSpawn, "playerSpawn", track, read);
        }
        std::size_t bots =
            read.Array(root, "", "botSpawns", [&](const Json& element, const std::string& field) {
                engine::Vec2 spawn;
                // Once anything has failed, the remaining spawns are passed over, so an error is
                // not followed by others that stem from it.
                if (read.Ok() && ReadPair(element, field, read, spawn, kMaxLength)) {
                    CheckSpawn(spawn, field, track, read);
                    // A spawn that CheckSpawn has refused is still added here, but the failure it
                    // recorded makes Parse drop the whole track.
                    track.botSpawns.push_back(spawn);
                }
            });
        if (read.Ok() && bots > kMaxBots)
            read.Fail("botSpawns", "holds " + std::to_string(bots) + " spawns, at most " +
                                       std::to_string(kMaxBots) + " bots race");
        if (read.Ok())
            ReadCameras(root, read, track);
    }
    if (!read.Ok())
        return {std::nullopt, read.error()};
    return {std::move(track), std::nullopt};
}

// The size limit applies while reading, and Parse applies it again to text that comes from
// elsewhere.
ColorRaceTrack::ReadResult ColorRaceTrack::Load() {
    std::string problem;
    auto text = ContentPaths::ReadText(kFile, kMaxFileBytes, &problem);
    if (!text)
        return {std::nullopt, ContentError{kFile, "", problem}};
    return Parse(*text);
}

// The reference points into the shared optional, so a later Install changes what its holders see,
// and a process reset leaves it without a track.
const ColorRaceTrack& ColorRaceTrack::Current() {
    std::optional<ColorRaceTrack>& installed = Installed();
    if (!installed) {
        ReadResult loaded = Load();
        if (loaded.track) {
            installed = std::move(loaded.track);
        } else {
            // Reads error without testing it, which relies on Load giving an error whenever it
            // gives no track.
            engine::Log::Error("ColorRaceTrack: " + loaded.error->Message() +
                               "; a short default track is used");
            // The fallback is installed too, so a bad file is read and logged once and not on
            // every call. It has 24 rows of 3.3, 79.2 in all, and no bot spawns.
            installed = ColorRaceTrack{};
            installed->grid = {5, 24, 3.3f, 3.3f};
        }
    }
    return *installed;
}

void ColorRaceTrack::Install(ColorRaceTrack track) {
    Installed() = std::move(track);
}

// Tests without installing or changing anything and returns the first problem. Colors are examined
// in list order, before the number of rows.
std::optional<ContentError> CheckColorRaceContent(const ColorRaceTrack& track,
                                                  const std::vector<ColorPlatformConfig>& colors) {
    const std::string colorFile = GameContent::kColorPlatformFile;
    std::set<std::string> symbols;
    std::set<std::string> names;
    for (std::size_t index = 0; index < colors.size(); ++index) {
        const ColorPlatformConfig& color = colors[index];
        const std::string field = "colorPlatformConfigs[" + std::to_string(index) + "]";
        if (!ColorRaceMaterials::Has(color.material))
            return ContentError{colorFile, field + ".material",
                                "\"" + color.material + "\" is not a platform material"};
        if (!ColorSymbols::Knows(color.symbol))
            return ContentError{colorFile, field + ".symbol",
                                "\"" + color.symbol + "\" is not a known symbol"};
        // insert reports false in second when the value is already there, so the later of two
        // equal entries is the one named in the error.
        if (!symbols.insert(color.symbol).second)
            return ContentError{colorFile, field + ".symbol",
                                "\"" + color.symbol + "\" already marks another color"};
        if (!names.insert(color.colorName).second)
            return ContentError{colorFile, field + ".colorName",
                                "\"" + color.colorName + "\" names two colors"};
    }
    // Needed because an empty list passes everything else: the loop has nothing to examine, and no
    // colors means no extra rows.
    if (colors.empty())
        return ContentError{colorFile, "colorPlatformConfigs", "the race needs at least one color"};
    // A color missing from maxRowBetweenSameColor rows is forced onto the
    // next platforms, one a platform in list order, so every color has shown
    // by this row whatever the deal; the race may call any of them.
    const int columns = std::max(1, track.grid.columns);
    const int colorCount = static_cast<int>(colors.size());
    // The sum before the division rounds up to whole rows. With 7 colors, 5 columns and a limit of
    // 2, the forced colors take (7 + 4) / 5 = 2 rows, so 2 + 2 = 4 rows are needed.
    const int rowsNeeded = track.maxRowBetweenSameColor + (colorCount + columns - 1) / columns;
    if (track.grid.rows < rowsNeeded) {
        return ContentError{ColorRaceTrack::kFile, "grid.rows",
                            std::to_string(track.grid.rows) + " rows may leave one of the " +
                                std::to_string(colorCount) + " colors without a platform; at least " +
                                std::to_string(rowsNeeded) + " are needed"};
    }
    return std::nullopt;
}

// Loads the file afresh, whatever is installed. After a failure the installed track stays as it
// was, or stays absent.
std::optional<ContentError> CheckColorRaceContent(const GameContent& content) {
    ColorRaceTrack::ReadResult loaded = ColorRaceTrack::Load();
    if (!loaded.track)
        return loaded.error;
    if (auto problem = CheckColorRaceContent(*loaded.track, content.gameCfg.colorPlatformConfigs))
        return problem;
    // The track is moved out of the result, so this has to follow the check that still reads it.
    ColorRaceTrack::Install(std::move(*loaded.track));
    return std::nullopt;
}

}  // namespace game
