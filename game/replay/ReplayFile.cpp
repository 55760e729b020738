/*
 * Turns a recorded run into JSON text and back. Writing sets the single-value members through the
 * JSON library, then splices the long lists in by hand so that each entry takes one line. Reading
 * stops at the first problem and names it in error, so a file is refused whole rather than partly
 * used. Both directions share the table of event kinds but spell the member names separately, so a
 * change to the format has to be made on both sides. Frames are read before input and calendar
 * jumps, whose frame numbers are checked against the frames' total.
 */
#include "game/replay/ReplayFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Largest shift Parse accepts in either direction. Its message spells the figure out as 1e10, so
// the two must change together.
constexpr double kMaxClockOffsetSeconds = 1e10;
constexpr int kMaxStartLevel = 1000000;

// Parse refuses a file with any other member, so a misspelt name is reported instead of silently
// leaving a default in place. A member added to Write has to be added here too, or Parse turns the
// game's own files away.
const char* const kMembers[] = {
    "knockaboutReplay", "build",      "seed",        "ads",          "consent", "offline",
    "noAnalytics",      "startLevel", "clockOffset", "autoplay",     "until",   "remoteConfig",
    "dataFiles",        "script",     "debugKeys",   "window",       "display", "calendarStart",
    "utcOffset",        "frames",     "input",       "calendarJumps"};

// Parse's messages write this limit and the next two out by hand (2^40, 18 hours, 65536) and do
// not follow the constants.
constexpr std::int64_t kMaxCalendar = std::int64_t{1} << 40;
constexpr int kMaxUtcOffset = 18 * 3600;
constexpr int kMaxScreenSide = 1 << 16;
// Below 2^24 (16777216), up to which a float holds every whole number, so ReadCoordinate's
// exactness check refuses no whole coordinate in range.
constexpr double kMaxCoordinate = 1e7;
// Counted in bytes of the string, not in characters.
constexpr std::size_t kMaxEventText = 256;

using Kind = engine::InputEvent::Kind;

// What each kind of event carries after its frame and name.
enum class Fields { None, Value, IdValue, Id, Text, Flag };

// Ties an event kind to its name in the file and to the fields it carries. InputToJson and
// InputFromJson both go by this row, so they agree on an entry's shape.
struct KindName {
    Kind kind;
    const char* name;
    Fields fields;
};

// The names are part of the format: after renaming one, files already saved with it fail as an
// unknown kind.
constexpr KindName kKinds[] = {
    {Kind::Screen, "screen", Fields::Value},      {Kind::PointerDown, "down", Fields::IdValue},
    {Kind::PointerMove, "move", Fields::IdValue}, {Kind::PointerUp, "up", Fields::IdValue},
    {Kind::KeyDown, "keyDown", Fields::Text},     {Kind::KeyUp, "keyUp", Fields::Text},
    {Kind::Stick, "stick", Fields::IdValue},      {Kind::ControllerRemoved, "removed", Fields::Id},
    {Kind::Focus, "focus", Fields::Flag},         {Kind::Pause, "pause", Fields::Flag},
    {Kind::Quit, "quit", Fields::None},           {Kind::Text, "text", Fields::Text},
    {Kind::Wheel, "wheel", Fields::Value},
};

// A kind without a row gets the first one and would be written as "screen", so a new Kind needs
// its row in kKinds before it is recorded.
const KindName& NameOf(Kind kind) {
    for (const KindName& entry : kKinds) {
        if (entry.kind == kind)
            return entry;
    }
    return kKinds[0];
}

// Null for a name not in the table; the match is exact, case included. The pointer leads into the
// constant table, so it stays valid.
const KindName* KindNamed(const std::string& name) {
    for (const KindName& entry : kKinds) {
        if (name == entry.name)
            return &entry;
    }
    return nullptr;
}

// Frame and kind name come first, then the fields in the order InputFromJson reads them. A pointer
// press with id 3 at (10.5, 20) before frame 42 becomes [42,"down",3,10.5,20.0].
Json InputToJson(const ReplayFile::Input& input) {
    const engine::InputEvent& event = input.event;
    const KindName& kind = NameOf(event.kind);
    Json entry = Json::array({input.frame, kind.name});
    switch (kind.fields) {
        case Fields::IdValue:
            entry.push_back(event.id);
            // The id has to stand before the coordinates, which the next case adds.
            [[fallthrough]];
        case Fields::Value:
            entry.push_back(event.value.x);
            entry.push_back(event.value.y);
            break;
        case Fields::Id:
            entry.push_back(event.id);
            break;
        case Fields::Text:
            entry.push_back(event.text);
            break;
        case Fields::Flag:
            entry.push_back(event.on);
            break;
        case Fields::None:
            break;
    }
    return entry;
}

// Whole means stored as a JSON integer: 3 passes, 3.0 does not. Both bounds are included. The type
// is tested first because get throws on a value such as a text.
bool IsWhole(const Json& value, std::int64_t low, std::int64_t high) {
    return value.is_number_integer() && value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
}

// A float coordinate exactly as a float held it: a text changed by hand to
// a value no float has would play a different run.
bool ReadCoordinate(const Json& value, float& out) {
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    // Has to come before the cast, which is undefined for a double beyond a float's range.
    if (!std::isfinite(number) || std::fabs(number) > kMaxCoordinate)
        return false;
    // A float that was written out widens to a double without loss, so narrowing it again gives an
    // equal number. By hand, 0.5 passes but 0.1 is refused: the nearest float is about
    // 0.100000001.
    out = static_cast<float>(number);
    return static_cast<double>(out) == number;
}

// One "input" entry: [frame, kind, fields...]; the problem in error otherwise.
std::optional<ReplayFile::Input> InputFromJson(const Json& entry, std::int64_t lastFrame,
                                               std::string& error) {
    // The size is tested before entry[1] is touched, as indexing a constant JSON array past its
    // end is undefined.
    if (!entry.is_array() || entry.size() < 2 || !entry[1].is_string()) {
        error = "each entry must be [frame, kind, ...]";
        return std::nullopt;
    }
    ReplayFile::Input input;
    if (!IsWhole(entry[0], 0, ReplayFile::kMaxFrames)) {
        error = "a frame must be a whole number from 0";
        return std::nullopt;
    }
    input.frame = entry[0].get<std::int64_t>();
    // An equal frame is allowed: several events can come before the same frame, and their order in
    // the list is their order of delivery.
    if (input.frame < lastFrame) {
        error = "the entries must be in frame order";
        return std::nullopt;
    }
    const KindName* kind = KindNamed(entry[1].get<std::string>());
    if (!kind) {
        error = "unknown kind " + entry[1].dump();
        return std::nullopt;
    }
    input.event.kind = kind->kind;
    // Entry lengths in the order Fields declares its values, frame and name included: None 2,
    // Value 4, IdValue 5, Id 3, Text 3, Flag 3. A new Fields value needs its length at the
    // matching place. Past this test the reads below stay within the entry.
    const std::size_t sizes[] = {2, 4, 5, 3, 3, 3};
    if (entry.size() != sizes[static_cast<int>(kind->fields)]) {
        error = std::string(kind->name) + ": wrong number of fields";
        return std::nullopt;
    }
    bool good = true;
    std::size_t next = 2;
    if (kind->fields == Fields::IdValue || kind->fields == Fields::Id) {
        // Pointer ids may use 64 bits, while stick and removed ids must fit an int. The range is
        // symmetric, so the lowest value of either type is refused.
        const std::int64_t limit = kind->kind == Kind::PointerDown || kind->kind == Kind::PointerMove ||
                                           kind->kind == Kind::PointerUp
                                       ? std::numeric_limits<std::int64_t>::max()
                                       : std::numeric_limits<int>::max();
        good = entry[next].is_number_integer() && entry[next].get<std::int64_t>() >= -limit &&
               entry[next].get<std::int64_t>() <= limit;
        if (good)
            input.event.id = entry[next].get<std::int64_t>();
        // Steps past the id, so the coordinates are read from index 3 for IdValue and from index 2
        // for Value.
        ++next;
    }
    if (good && (kind->fields == Fields::IdValue || kind->fields == Fields::Value)) {
        good = ReadCoordinate(entry[next], input.event.value.x) &&
               ReadCoordinate(entry[next + 1], input.event.value.y);
    }
    if (good && kind->fields == Fields::Text) {
        good = entry[next].is_string() && entry[next].get<std::string>().size() <= kMaxEventText;
        if (good)
            input.event.text = entry[next].get<std::string>();
    }
    if (good && kind->fields == Fields::Flag) {
        good = entry[next].is_boolean();
        if (good)
            input.event.on = entry[next].get<bool>();
    }
    if (!good) {
        error = std::string(kind->name) + ": a field is of the wrong kind or out of range";
        return std::nullopt;
    }
    return input;
}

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

// Json keeps insertion order, so the members appear in the file as they are set here. Display,
// calendar and lists are left out when they hold nothing, and Parse then keeps their defaults.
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
    json["dataFiles"] = Json::object();
    for (const auto& [name, text] : dataFiles)
        json["dataFiles"][name] = text;
    json["script"] = script;
    json["debugKeys"] = debugKeys;
    json["window"] = window;
    if (display)
        json["display"] = Json::array({display->width, display->height, display->fullScreen});
    // The offset is written only beside a start, because Parse refuses it alone.
    if (calendarStart) {
        json["calendarStart"] = *calendarStart;
        json["utcOffset"] = utcOffsetSeconds;
    }
    // An indent of one puts each member on its own line and ends the text in a line break and a
    // brace, the two characters append_list cuts off.
    std::string text = json.dump(1);
    // Lists written an entry a line: a long run's input stays short, readable and diffable.
    auto append_list = [&text](const char* member, const std::vector<Json>& entries) {
        // Left out rather than written as []: Parse refuses an empty frames list but takes an
        // absent one as no frames.
        if (entries.empty())
            return;
        // Reopens the finished object, adds the member after a comma and closes it again the same
        // way, so the calls can follow one another. The comma is right because the object already
        // holds members such as build.
        text.resize(text.size() - 2);  // the closing "\n}"
        text += ",\n \"" + std::string(member) + "\": [";
        for (std::size_t index = 0; index < entries.size(); ++index)
            text += (index ? ",\n  " : "\n  ") + entries[index].dump();
        text += "\n ]\n}";
    };
    std::vector<Json> runs;
    for (const FrameRun& run : frames)
        runs.push_back(Json::array({run.count, run.sixtieths}));
    // Runs of equal frames share one entry: 600 frames of 1/60 s and then one of 1/30 s are
    // [600,1] and [1,2].
    append_list("frames", runs);
    std::vector<Json> entries;
    for (const Input& entry : input)
        entries.push_back(InputToJson(entry));
    append_list("input", entries);
    std::vector<Json> jumps;
    for (const CalendarJump& jump : calendarJumps)
        jumps.push_back(Json::array({jump.frame, jump.seconds}));
    append_list("calendarJumps", jumps);
    return text + "\n";
}

// Goes from the whole to the parts: size, syntax, format number, member names, then each member's
// value. Absent members keep ReplayFile's defaults, except the format number and seed, which must
// be given. On success error is left as it was.
std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MiB";
        return std::nullopt;
    }
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (!json.contains("knockaboutReplay")) {
        error = "not a replay (no \"knockaboutReplay\" member)";
        return std::nullopt;
    }
    // Tested before the member names, so a file of another format is reported as such and not for
    // a member unknown here.
    const Json& format = json["knockaboutReplay"];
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
    // Returns nullopt so that a check can set the message and leave Parse in one statement.
    auto fail = [&error](const std::string& member, const std::string& why) {
        error = member + ": " + why;
        return std::nullopt;
    };
    // True also for an absent member, with out left at its default; false only for a value of the
    // wrong type. A member that must be there needs its own contains test, as seed has.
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
    // On its own, strtoull would take leading spaces, a sign or trailing letters. The largest
    // seed, 18446744073709551615, has 20 digits; a 20-digit number above it gets past this test
    // and is caught as ERANGE below.
    if (seed.empty() || seed.size() > 20 || seed.find_first_not_of("0123456789") != std::string::npos)
        return fail("seed", "must be a whole number from 0 to 2^64-1");
    // A successful strtoull leaves errno alone, so an old ERANGE would otherwise pass for an
    // overflow.
    errno = 0;
    const unsigned long long value = std::strtoull(seed.c_str(), nullptr, 10);
    if (errno == ERANGE)
        return fail("seed", "must be a whole number from 0 to 2^64-1");
    replay.seed = value;
    // An absent ads keeps "fill", which is in the list, so the one test covers both cases; consent
    // does the same with "notrequired".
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
        // Compared as 64 bits before it is narrowed to int, so a number too large for an int is
        // refused and not cut down.
        if (!level.is_number_integer() || level.get<std::int64_t>() < 0 ||
            level.get<std::int64_t>() > kMaxStartLevel)
            return fail("startLevel", "must be a whole number from 0 to " + std::to_string(kMaxStartLevel));
        replay.startLevel = level.get<int>();
    }
    if (json.contains("clockOffset")) {
        const Json& offset = json["clockOffset"];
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
            // Names must match exactly, so one with a folder in it, such as "old/prefs.json", is
            // refused.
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
    if (!flag_of("debugKeys", replay.debugKeys))
        return fail("debugKeys", "must be true or false");
    if (!flag_of("window", replay.window))
        return fail("window", "must be true or false");
    if (json.contains("display")) {
        const Json& display = json["display"];
        if (!display.is_array() || display.size() != 3 || !IsWhole(display[0], 1, kMaxScreenSide) ||
            !IsWhole(display[1], 1, kMaxScreenSide) || !display[2].is_boolean())
            return fail("display", "must be [width, height, full screen], sides from 1 to 65536");
        replay.display = Display{display[0].get<int>(), display[1].get<int>(), display[2].get<bool>()};
    }
    if (json.contains("calendarStart")) {
        if (!IsWhole(json["calendarStart"], -kMaxCalendar, kMaxCalendar))
            return fail("calendarStart", "must be a whole number of Unix seconds, at most 2^40 either way");
        replay.calendarStart = json["calendarStart"].get<std::int64_t>();
    }
    if (json.contains("utcOffset")) {
        if (!IsWhole(json["utcOffset"], -kMaxUtcOffset, kMaxUtcOffset))
            return fail("utcOffset", "must be a whole number of seconds, at most 18 hours either way");
        // Needs calendarStart to have been read already. A start without an offset is accepted and
        // leaves the offset at 0.
        if (!replay.calendarStart)
            return fail("utcOffset", "needs a calendarStart");
        replay.utcOffsetSeconds = json["utcOffset"].get<int>();
    }
    if (json.contains("frames")) {
        const Json& frames = json["frames"];
        if (!frames.is_array() || frames.empty())
            return fail("frames", "must be a list of [count, sixtieths of a second]");
        std::int64_t total = 0;
        for (const Json& run : frames) {
            if (!run.is_array() || run.size() != 2 || !IsWhole(run[0], 1, kMaxFrames) ||
                !IsWhole(run[1], 1, kMaxFrameSixtieths))
                return fail("frames", "each entry must be [count from 1, sixtieths from 1 to " +
                                          std::to_string(kMaxFrameSixtieths) + "]");
            // The total so far and the new count are each at most 2^31, so the sum stays within
            // 2^32 and cannot overflow before it is checked.
            total += run[0].get<std::int64_t>();
            if (total > kMaxFrames)
                return fail("frames", "more than 2^31 frames");
            replay.frames.push_back({run[0].get<std::int64_t>(), run[1].get<int>()});
        }
    }
    if (json.contains("input")) {
        const Json& entries = json["input"];
        if (!entries.is_array())
            return fail("input", "must be a list of [frame, kind, ...]");
        if (!entries.empty() && replay.frames.empty())
            return fail("input", "needs the frames it belongs to");
        // Taken only after the frames are read, since it adds up replay.frames.
        const std::int64_t frameCount = replay.FrameCount();
        std::int64_t lastFrame = 0;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            std::string problem;
            auto input = InputFromJson(entries[index], lastFrame, problem);
            // Messages count entries from 1, so the entry at index 0 is reported as entry 1.
            if (!input)
                return fail("input", "entry " + std::to_string(index + 1) + ": " + problem);
            // Frames count from 0: with 600 of them, input at 599 is accepted and at 600 refused.
            if (input->frame >= frameCount)
                return fail("input", "entry " + std::to_string(index + 1) + ": after the last frame");
            lastFrame = input->frame;
            replay.input.push_back(std::move(*input));
        }
    }
    if (json.contains("calendarJumps")) {
        const Json& jumps = json["calendarJumps"];
        if (!jumps.is_array())
            return fail("calendarJumps", "must be a list of [frame, seconds]");
        if (!jumps.empty() && replay.frames.empty())
            return fail("calendarJumps", "needs the frames they belong to");
        const std::int64_t frameCount = replay.FrameCount();
        std::int64_t lastFrame = 0;
        for (const Json& jump : jumps) {
            // The previous jump's frame is the lower bound, so one test covers order and range,
            // and two jumps at the same frame pass. Here frameCount is at least 1, as jumps
            // without frames were refused above.
            if (!jump.is_array() || jump.size() != 2 || !IsWhole(jump[0], lastFrame, frameCount - 1) ||
                !IsWhole(jump[1], 1, kMaxCalendar))
                return fail("calendarJumps",
                            "each entry must be [frame, seconds from 1], in frame order, within the frames");
            lastFrame = jump[0].get<std::int64_t>();
            replay.calendarJumps.push_back({lastFrame, jump[1].get<std::int64_t>()});
        }
    }
    return replay;
}

// Adds the runs up at each call; 0 without runs. [600,1] and [1,2] give 601.
std::int64_t ReplayFile::FrameCount() const {
    std::int64_t total = 0;
    for (const FrameRun& run : frames)
        total += run.count;
    return total;
}

}  // namespace game
