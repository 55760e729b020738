/*
 * Turns numbers and durations into display text, serves display names from a cached JSON list and
 * starts a few UI tweens. The number overloads pass their plain digits to GroupDigits, which reads
 * the separator from a function-local static, so a changed separator shows in the next text made
 * but not in strings handed out earlier. Name lookups go through Names(), which reads and parses
 * the resource on first use unless SetNames has already filled the cache. Both statics change
 * without a lock, which relies on the main-thread rule in the header.
 */
#include "game/util/Utils.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/util/ContentPaths.h"
#include "game/util/JsonText.h"

namespace game {

namespace {

std::string& Separator() {
    static std::string separator = ",";
    return separator;
}

// loaded is kept apart from names because an empty list is a possible end state: after a failed
// read names stays empty and still counts as loaded.
struct NamesCache {
    bool loaded = false;
    std::vector<std::string> names;
};

NamesCache& Cache() {
    static NamesCache cache;
    return cache;
}

// Inserts the group separator into a run of digits with an optional sign.
std::string GroupDigits(const std::string& plain) {
    std::size_t start = (!plain.empty() && plain[0] == '-') ? 1 : 0;
    std::string grouped = plain.substr(0, start);
    std::size_t digits = plain.size() - start;
    for (std::size_t index = 0; index < digits; ++index) {
        // Looks at how many digits are still to come, so groups of three line up from the right.
        // For "-1234567" start is 1 and digits is 7; separators go in at index 1 and 4, where 6
        // and 3 digits remain, giving "-1,234,567". The index > 0 test keeps "123456" from
        // starting with a separator.
        if (index > 0 && (digits - index) % 3 == 0)
            grouped += Separator();
        grouped += plain[start + index];
    }
    return grouped;
}

std::string TwoDigits(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

constexpr std::size_t kMaxNamesBytes = 1024 * 1024;

}  // namespace

std::string Utils::ToFormatString(int value) {
    return GroupDigits(std::to_string(value));
}

std::string Utils::ToFormatString(std::int64_t value) {
    return GroupDigits(std::to_string(value));
}

std::string Utils::ToFormatString(double value) {
    // NaN and the infinities must leave before GroupDigits, which takes every character after the
    // sign for a digit.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    double rounded = std::round(value);  // halves away from zero
    if (rounded == 0)
        rounded = 0;  // no "-0"
    // The largest double has 309 digits with "%.0f", so 400 bytes also hold its sign and
    // terminator.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return GroupDigits(buffer);
}

const std::string& Utils::GroupSeparator() {
    return Separator();
}

void Utils::SetGroupSeparator(std::string separator) {
    Separator() = std::move(separator);
}

std::string Utils::ToLapTime(float seconds) {
    // The negated comparison also catches NaN, for which seconds <= 0 would be false.
    if (!(seconds > 0))
        return "-";
    // Rounding comes before the format is chosen, so 59.9996 s becomes 60000 ms and reads
    // "1:00.000" instead of "60.000 s".
    const long long millis = std::llround(static_cast<double>(seconds) * 1000.0);
    char text[32];
    if (millis >= 60000) {
        std::snprintf(text, sizeof text, "%lld:%02lld.%03lld", millis / 60000, millis / 1000 % 60,
                      millis % 1000);
    } else {
        std::snprintf(text, sizeof text, "%lld.%03lld s", millis / 1000, millis % 1000);
    }
    return text;
}

std::string Utils::ToTimeFormat(int seconds) {
    return ToTimeFormat(static_cast<std::int64_t>(seconds));
}

std::string Utils::ToTimeFormat(std::int64_t seconds) {
    if (seconds <= 0)
        return "";
    if (seconds < 60)
        return std::to_string(seconds) + "s";
    if (seconds < 3600)
        return TwoDigits(seconds / 60) + "m " + TwoDigits(seconds % 60) + "s";
    // Leftover seconds are cut, not rounded: 3725 s gives "1h 02m".
    return std::to_string(seconds / 3600) + "h " + TwoDigits(seconds % 3600 / 60) + "m";
}

void Utils::DestroyChildren(engine::Transform* parent) {
    if (!parent)
        return;
    auto children = parent->children();  // a copy: destruction may touch the list
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Destroy(&(*it)->gameObject());
    }
}

engine::TweenHandle Utils::ChangeImageFill(engine::ui::Image& image, float start, float end, float duration) {
    // The tween is given only an end value, so the start has to be on the image before it is
    // created.
    image.SetFillAmount(start);
    return engine::ui::UiTweens::Fill(image, end, duration);
}

engine::TweenHandle Utils::ChangeImageWidth(engine::ui::RectTransform& rect, float end, float duration) {
    return engine::ui::UiTweens::SizeDelta(rect, engine::Vec2(end, rect.sizeDelta().y), duration);
}

std::optional<Utils::NamesList> Utils::ParseNamesList(std::string_view text, std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<NamesList> {
        if (problem)
            *problem = std::move(why);
        return std::nullopt;
    };
    auto parsed = JsonText::Parse(text, JsonLimits{kMaxNamesBytes, 8});
    if (!parsed)
        return fail(parsed.problem);
    const auto& root = *parsed.value;
    if (!root.is_object())
        return fail("expected an object with a \"names\" array, found " + JsonText::TypeName(root));
    auto names = root.find("names");
    if (names == root.end())
        return fail("field \"names\" is missing");
    if (!names->is_array())
        return fail("field \"names\" must be an array, found " + JsonText::TypeName(*names));
    NamesList list;
    // One entry that is not a string rejects the whole list and is named by its index, such as
    // "names[1]". An empty array passes and gives an empty list.
    for (std::size_t index = 0; index < names->size(); ++index) {
        const auto& name = (*names)[index];
        if (!name.is_string()) {
            return fail("field \"names[" + std::to_string(index) + "]\" must be a string, found " +
                        JsonText::TypeName(name));
        }
        list.names.push_back(name.get<std::string>());
    }
    return list;
}

const std::vector<std::string>& Utils::Names() {
    NamesCache& cache = Cache();
    if (!cache.loaded) {
        // Set before the read, so a failed load is neither repeated nor logged again by later
        // calls.
        cache.loaded = true;
        std::string problem;
        auto text = ContentPaths::ReadText(kNamesResource, kMaxNamesBytes, &problem);
        std::optional<NamesList> list;
        if (text)
            list = ParseNamesList(*text, &problem);
        if (list) {
            cache.names = std::move(list->names);
        } else {
            engine::Log::Error(std::string(kNamesResource) + ": " + problem);
        }
    }
    return cache.names;
}

void Utils::SetNames(std::vector<std::string> names) {
    // Marking the cache as loaded keeps a later Names() from reading the resource over this list.
    Cache().loaded = true;
    Cache().names = std::move(names);
}

std::string Utils::GetRandomName() {
    return GetRandom(Names());
}

std::string Utils::GetNameByRank(int rank) {
    const auto& names = Names();
    if (names.empty())
        return "";
    // With 5 names, rank 7 gives index 2, and rank -1 gives (-1 + 5) % 5 = 4, the last name.
    int count = static_cast<int>(names.size());
    // Ranks are never negative in play; a negative one still finds a name.
    return names[static_cast<std::size_t>(((rank % count) + count) % count)];
}

}  // namespace game
