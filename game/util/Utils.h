#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

// The game's small helpers: number and time texts, random picks, list
// helpers and the display names of bots and leaderboard rows. Main thread
// only; every draw goes through engine::Random::Shared().
class Utils {
public:
    // The names resource: a JSON object with one member "names", an array of strings.
    struct NamesList {
        std::vector<std::string> names;
    };

    // --- number and time texts ---------------------------------------------
    // Whole number with the culture's group separators and no decimals
    // ("1,234,567"). Doubles round halves away from zero.
    static std::string ToFormatString(int value);
    static std::string ToFormatString(std::int64_t value);
    static std::string ToFormatString(double value);
    // The group separator of the current culture; "," unless changed.
    static const std::string& GroupSeparator();
    static void SetGroupSeparator(std::string separator);

    // Remaining time: "" for 0 or less, "59s", "05m 07s", "25h 00m".
    static std::string ToTimeFormat(int seconds);
    static std::string ToTimeFormat(std::int64_t seconds);
    // A measured time to the millisecond: "1:05.250", "42.500 s"; "-" for 0 or less.
    static std::string ToLapTime(float seconds);

    // --- random picks ------------------------------------------------------
    // A uniformly chosen element; the element type's default for an empty list.
    template <typename T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty())
            return T{};
        return list[static_cast<std::size_t>(
            engine::Random::Shared().Range(0, static_cast<int>(list.size())))];
    }

    // A random permutation: the elements ordered by a fresh random GUID each.
    template <typename T>
    static std::vector<T> Shuffle(const std::vector<T>& sequence) {
        std::vector<std::pair<std::string, std::size_t>> keys;
        keys.reserve(sequence.size());
        for (std::size_t index = 0; index < sequence.size(); ++index) {
            keys.emplace_back(engine::Random::Shared().NewGuid(), index);
        }
        std::sort(keys.begin(), keys.end());
        std::vector<T> shuffled;
        shuffled.reserve(sequence.size());
        for (const auto& key : keys)
            shuffled.push_back(sequence[key.second]);
        return shuffled;
    }

    // The first element of a random permutation, or the default value for an
    // empty sequence.
    template <typename T>
    static T PickRandom(const std::vector<T>& sequence) {
        if (sequence.empty())
            return T{};
        return Shuffle(sequence).front();
    }

    // The first count elements of a random permutation (fewer when short).
    template <typename T>
    static std::vector<T> PickRandom(const std::vector<T>& sequence, std::size_t count) {
        auto shuffled = Shuffle(sequence);
        if (shuffled.size() > count)
            shuffled.resize(count);
        return shuffled;
    }

    // --- list helpers ------------------------------------------------------
    // The last element; the default value for an empty list.
    template <typename T>
    static T GetLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    // True for a missing collection or one without elements.
    template <typename Collection>
    static bool CheckIsNullOrEmpty(const Collection* collection) {
        return collection == nullptr || collection->empty();
    }
    template <typename Collection>
    static bool CheckIsNullOrEmpty(const Collection& collection) {
        return collection.empty();
    }

    // A new list with the same elements in the same order.
    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }

    // Destroys every child of parent, last child first; the destruction takes
    // effect at the end of the frame. A missing parent does nothing.
    static void DestroyChildren(engine::Transform* parent);

    // --- progress bars -----------------------------------------------------
    // Sets the image's fill to start, then tweens it to end over duration
    // seconds with the default ease. The tween has the image as its target.
    static engine::TweenHandle ChangeImageFill(engine::ui::Image& image, float start, float end,
                                               float duration);
    // Tweens the rectangle's width to end over duration seconds, keeping its height.
    static engine::TweenHandle ChangeImageWidth(engine::ui::RectTransform& rect, float end, float duration);

    // --- display names -----------------------------------------------------
    // Reads a names list text; none (and the reason) when it is not a JSON
    // object with a "names" array of strings.
    static std::optional<NamesList> ParseNamesList(std::string_view text, std::string* problem = nullptr);
    // The names from the resource "Texts/NamesList", read on first use and
    // kept for the run; empty when the resource cannot be read (logged once).
    static const std::vector<std::string>& Names();
    // Replaces the cached names (the content loader installs the checked list).
    static void SetNames(std::vector<std::string> names);

    // A uniformly chosen display name; "" when there are no names.
    static std::string GetRandomName();
    // The name at rank modulo the number of names; "" when there are none.
    static std::string GetNameByRank(int rank);

    // Path of the names resource inside the content folder.
    static constexpr std::string_view kNamesResource = "Texts/NamesList.txt";
};

}  // namespace game
