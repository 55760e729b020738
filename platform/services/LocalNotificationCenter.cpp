/*
 * Turns the centre's channels and scheduled notifications into one JSON document and back.
 * ReadState is the single way in, shared by the constructor, through Load, and by
 * PrintPendingNotifications, which needs no centre object. Changes are made to the vectors in
 * memory first and then the whole state is written by Save, so a failed write loses nothing for
 * the running process. Entries whose time has come are erased only at load and at the next send,
 * so the code that lists notifications compares fire times with the clock again.
 */
#include "platform/services/LocalNotificationCenter.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Clock.h"
#include "engine/core/FileText.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/services/DateTimeText.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

namespace platform {
namespace {

constexpr std::size_t kMaxStateBytes = 1024 * 1024;
// The saved state nests four levels deep at most: the root, the channels array, a channel, its
// vibration pattern.
constexpr int kMaxStateDepth = 8;

using Json = nlohmann::json;

// The defaults are those of a fresh centre, so a StateFile returned untouched stands for a first
// run.
struct StateFile {
    int nextId = 1;
    std::vector<engine::NotificationChannel> channels;
    std::vector<PendingNotification> pending;
};

// A missing key or a value of another type gives an empty string, so a damaged field costs that
// field and not the whole file.
std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <typename Number>
std::optional<Number> Whole(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return std::nullopt;
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<Number>::min() || value > std::numeric_limits<Number>::max())
        return std::nullopt;
    return static_cast<Number>(value);
}

bool Flag(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// The keys here must match those in ChannelFrom; a key renamed on one side only would silently
// read back as its fallback.
Json ChannelJson(const engine::NotificationChannel& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"group", channel.group},
            {"importance", static_cast<int>(channel.importance)},
            {"canBypassDnd", channel.canBypassDnd},
            {"canShowBadge", channel.canShowBadge},
            {"enableLights", channel.enableLights},
            {"enableVibration", channel.enableVibration},
            {"vibrationPattern", channel.vibrationPattern},
            {"lockScreenVisibility", channel.lockScreenVisibility}};
}

// Rejects nothing: each field that is missing or of the wrong type takes a fallback, which is 3
// for the importance and 0 for the lock screen visibility.
engine::NotificationChannel ChannelFrom(const Json& object) {
    engine::NotificationChannel channel;
    channel.id = Text(object, "id");
    channel.name = Text(object, "name");
    channel.description = Text(object, "description");
    channel.group = Text(object, "group");
    channel.importance =
        static_cast<engine::NotificationImportance>(Whole<int>(object, "importance").value_or(3));
    channel.canBypassDnd = Flag(object, "canBypassDnd");
    channel.canShowBadge = Flag(object, "canShowBadge");
    channel.enableLights = Flag(object, "enableLights");
    channel.enableVibration = Flag(object, "enableVibration");
    if (auto pattern = object.find("vibrationPattern"); pattern != object.end() && pattern->is_array()) {
        // Steps that are not integers are left out and the rest close up, so [100, "x", 200]
        // becomes [100, 200].
        for (const auto& step : *pattern) {
            if (step.is_number_integer())
                channel.vibrationPattern.push_back(step.get<std::int64_t>());
        }
    }
    channel.lockScreenVisibility = Whole<int>(object, "lockScreenVisibility").value_or(0);
    return channel;
}

Json PendingJson(const PendingNotification& entry) {
    return {{"id", entry.id},
            {"channel", entry.channelId},
            {"title", entry.notification.title},
            {"text", entry.notification.text},
            {"smallIcon", entry.notification.smallIcon},
            {"largeIcon", entry.notification.largeIcon},
            {"fireTimeUnix", entry.notification.fireTimeUnix}};
}

// The id and the fire time are required, because without them an entry could be neither cancelled
// nor dropped when its time comes. The texts and icons may be missing and are then empty.
std::optional<PendingNotification> PendingFrom(const Json& object) {
    const auto id = Whole<int>(object, "id");
    const auto fireTime = Whole<std::int64_t>(object, "fireTimeUnix");
    if (!id || !fireTime)
        return std::nullopt;
    PendingNotification entry;
    entry.id = *id;
    entry.channelId = Text(object, "channel");
    entry.notification.title = Text(object, "title");
    entry.notification.text = Text(object, "text");
    entry.notification.smallIcon = Text(object, "smallIcon");
    entry.notification.largeIcon = Text(object, "largeIcon");
    entry.notification.fireTimeUnix = *fireTime;
    return entry;
}

// Reads the state file. A missing file is an empty state; nullopt (with a
// reason in error) means the file is there but unusable.
std::optional<StateFile> ReadState(const std::string& path, std::string& error) {
    StateFile state;
    std::error_code exists;
    // Checked before reading, so that a first run is told apart from a file that fails to read and
    // gives no warning.
    if (!std::filesystem::exists(path, exists))
        return state;
    auto file = engine::FileText::Read(path, kMaxStateBytes);
    if (file.problem == engine::FileText::Problem::TooLarge) {
        error = "text is " + std::to_string(file.size) + " bytes, more than the limit of " +
                std::to_string(kMaxStateBytes);
        return std::nullopt;
    }
    if (!file) {
        error = "cannot be read";
        return std::nullopt;
    }
    Json root;
    if (!engine::ParseJsonBounded(file.text, kMaxStateBytes, kMaxStateDepth, root, &error))
        return std::nullopt;
    if (!root.is_object()) {
        error = "the root is not an object";
        return std::nullopt;
    }
    // The stored counter is only a lower bound: it is raised to at least 1 here and then past each
    // pending id below. With nextId 4 and a pending id 9 in the file, the next id is 10.
    state.nextId = std::max(Whole<int>(root, "nextId").value_or(1), 1);
    if (auto channels = root.find("channels"); channels != root.end() && channels->is_array()) {
        for (const auto& channel : *channels) {
            if (channel.is_object())
                state.channels.push_back(ChannelFrom(channel));
        }
    }
    if (auto pending = root.find("pending"); pending != root.end() && pending->is_array()) {
        for (const auto& entry : *pending) {
            if (!entry.is_object())
                continue;
            // An entry that does not parse is skipped and the others are kept.
            if (auto parsed = PendingFrom(entry)) {
                state.pending.push_back(*parsed);
                // Never hand out an id that is still in the file.
                if (parsed->id < std::numeric_limits<int>::max())
                    state.nextId = std::max(state.nextId, parsed->id + 1);
            }
        }
    }
    return state;
}

std::string StatePath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / LocalNotificationCenter::kFileName).string();
}

}  // namespace

// Load compares fire times with the clock, so it has to run in the body, after both members are
// set.
LocalNotificationCenter::LocalNotificationCenter(std::string dataDir, const engine::DeviceClock& clock)
    : _filePath(StatePath(dataDir)), _clock(clock) {
    Load();
}

void LocalNotificationCenter::Load() {
    std::string error;
    auto state = ReadState(_filePath, error);
    // Returning from this branch leaves the members at their initial values, since they are
    // assigned only after a successful read.
    if (!state) {
        // The next change rewrites the file, so the unreadable one is kept for whoever wants to look at it.
        const std::string aside = _filePath + ".unreadable";
        std::error_code copyError;
        std::filesystem::copy_file(_filePath, aside, std::filesystem::copy_options::overwrite_existing,
                                   copyError);
        engine::Log::Warning(
            "Notifications: " + _filePath + ": " + error + "; " +
            (copyError ? "it could not be kept aside (" + copyError.message() + ")" : "kept it as " + aside) +
            "; starting with no notifications");
        return;
    }
    _nextId = state->nextId;
    _channels = std::move(state->channels);
    _pending = std::move(state->pending);
    // Only memory is trimmed here; the file keeps the fired entries until the next Save.
    DropFired();
}

// Writes the state held in memory over whatever the new folder's file contains, without reading it
// first. The file in the old folder stays as last written.
void LocalNotificationCenter::MoveTo(const std::string& dataDir) {
    _filePath = StatePath(dataDir);
    Save();
}

void LocalNotificationCenter::Save() const {
    Json root = Json::object();
    root["nextId"] = _nextId;
    root["channels"] = Json::array();
    for (const auto& channel : _channels)
        root["channels"].push_back(ChannelJson(channel));
    root["pending"] = Json::array();
    for (const auto& entry : _pending)
        root["pending"].push_back(PendingJson(entry));

    // The replace handler substitutes invalid UTF-8 in a title or text; with the library's default
    // handler dump would throw and nothing would be saved.
    const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (auto problem = engine::AtomicFile::Replace(_filePath, text))
        engine::Log::Warning("Notifications: " + *problem + "; the old file is kept");
}

void LocalNotificationCenter::DropFired() {
    const std::int64_t now = _clock.UnixSeconds();
    // An entry due exactly now is dropped as well: at 1000, a fire time of 1000 goes and 1001
    // stays. Pending and PrintPendingNotifications draw the same line, and the three must stay in
    // step.
    std::erase_if(_pending,
                  [now](const PendingNotification& entry) { return entry.notification.fireTimeUnix <= now; });
}

// A channel with a known id is replaced in place, so registering the same channels at each start
// does not make the list grow.
void LocalNotificationCenter::RegisterNotificationChannel(const engine::NotificationChannel& channel) {
    auto existing =
        std::find_if(_channels.begin(), _channels.end(),
                     [&](const engine::NotificationChannel& known) { return known.id == channel.id; });
    if (existing != _channels.end()) {
        *existing = channel;
    } else {
        _channels.push_back(channel);
    }
    Save();
}

int LocalNotificationCenter::SendNotification(const engine::LocalNotification& notification,
                                              std::string_view channelId) {
    const bool known =
        std::any_of(_channels.begin(), _channels.end(),
                    [&](const engine::NotificationChannel& channel) { return channel.id == channelId; });
    if (!known)
        engine::Log::Warning("Notifications: channel \"" + std::string(channelId) + "\" is not registered");
    // Runs before the new entry is added, so a notification sent with a past fire time is still
    // stored and written; Pending leaves it out and the next send erases it.
    DropFired();
    const int id = _nextId;
    // Stops at the largest int, because a signed increment beyond it is undefined behaviour.
    if (_nextId < std::numeric_limits<int>::max())
        ++_nextId;
    _pending.push_back({id, std::string(channelId), notification});
    Save();
    return id;
}

void LocalNotificationCenter::CancelNotification(int id) {
    // An unknown id, or one already dropped, removes nothing, and the file is then not rewritten.
    const auto removed =
        std::erase_if(_pending, [id](const PendingNotification& entry) { return entry.id == id; });
    if (removed > 0)
        Save();
}

// Filters a copy instead of calling DropFired, since a const query may not erase from _pending.
std::vector<PendingNotification> LocalNotificationCenter::Pending() const {
    const std::int64_t now = _clock.UnixSeconds();
    std::vector<PendingNotification> pending;
    for (const auto& entry : _pending) {
        if (entry.notification.fireTimeUnix > now)
            pending.push_back(entry);
    }
    std::sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return pending;
}

// Only reads: unlike Load, it makes no copy of an unusable file, so listing leaves the folder as
// it was. Entries appear in file order, not sorted by id.
bool PrintPendingNotifications(const std::string& dataDir, const engine::DeviceClock& clock,
                               std::ostream& out) {
    const std::string path = StatePath(dataDir);
    std::string error;
    const auto state = ReadState(path, error);
    if (!state) {
        out << "Cannot read " << path << ": " << error << '\n';
        return false;
    }
    const std::int64_t now = clock.UnixSeconds();
    int shown = 0;
    for (const auto& entry : state->pending) {
        const std::int64_t fireTime = entry.notification.fireTimeUnix;
        // The file may still hold entries that fired after the last write, so they are skipped
        // here, and shown counts only the lines printed. A file full of fired entries therefore
        // gives the same message as an empty one.
        if (fireTime <= now)
            continue;
        out << '#' << entry.id << "  " << engine::LocalTimeAt(clock, fireTime).ToText() << "  (in "
            << fireTime - now << " s)  " << entry.channelId << "  " << entry.notification.text << '\n';
        ++shown;
    }
    if (shown == 0)
        out << "No pending notifications.\n";
    return true;
}

}  // namespace platform
