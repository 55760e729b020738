#pragma once

#include <string_view>

namespace game {

// Colors of VLDebug::Log lines.
enum class VlColor : int {
    White = 0,
    Black = 1,
    Red = 2,
    Green = 3,
    Blue = 4,
    Orange = 5,
    Violet = 6,
    Aqua = 7,
    Gray = 8,
    Magenta = 9,
    Purple = 10,
    Yellow = 11,
};

// The studio's debug logger: prefixed lines (rich-text markup) on the engine
// log. Writes nothing in a release build (ApplicationState::isReleaseBuild of
// the current world), though callers still build their texts.
class VLDebug {
public:
    static constexpr std::string_view kLogPrefix = "<b>[Vorlap] </b>";
    static constexpr std::string_view kWarningPrefix = "<b><color=yellow>[Vorlap] </color></b>";
    static constexpr std::string_view kErrorPrefix = "<b><color=red>[Vorlap] </color></b>";

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // The message in the given color.
    static void Log(std::string_view message, VlColor color);

    // True when lines are written (not a release build).
    static bool Enabled();
    // The markup name of a color ("yellow").
    static std::string_view ColorName(VlColor color);
};

}  // namespace game
