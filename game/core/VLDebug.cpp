/*
 * Puts a markup prefix before each message and passes it to the engine log; the writers ask
 * Enabled first, so a release build stays silent.
 */
#include "game/core/VLDebug.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

bool VLDebug::Enabled() {
    // Without a current world there is no build flag to read, and logging stays on.
    engine::World* world = engine::World::CurrentOrNull();
    return !(world && world->application().isReleaseBuild);
}

std::string_view VLDebug::ColorName(VlColor color) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "white",  "black", "red",  "green",   "blue",   "orange",
        "violet", "aqua",  "gray", "magenta", "purple", "yellow",
    };
    // A negative value turns into a huge unsigned index, so one bounds check covers both ends and
    // anything outside 0 to 11 gives "white".
    auto index = static_cast<std::size_t>(color);
    return index < kNames.size() ? kNames[index] : "white";
}

void VLDebug::Log(std::string_view message) {
    if (!Enabled())
        return;
    engine::Log::Info(std::string(kLogPrefix) + std::string(message));
}

void VLDebug::LogWarning(std::string_view message) {
    if (!Enabled())
        return;
    engine::Log::Warning(std::string(kWarningPrefix) + std::string(message));
}

void VLDebug::LogError(std::string_view message) {
    if (!Enabled())
        return;
    engine::Log::Error(std::string(kErrorPrefix) + std::string(message));
}

void VLDebug::Log(std::string_view message, VlColor color) {
    if (!Enabled())
        return;
    engine::Log::Info(std::string(kLogPrefix) + "<color=" + std::string(ColorName(color)) + ">" +
                      std::string(message) + "</color>");
}

}  // namespace game
