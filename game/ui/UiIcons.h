#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace game {

// The interface's pictures, painted by code: money and gems, the icons of
// the meta-game buttons, the enemy markers, and the plain shapes buttons and
// bodies are made of. Names are stable: templates and configuration refer to
// them (SkinConfig icons use their own names).
namespace UiIcons {

inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Gem = "Gem";
inline constexpr std::string_view Star = "Star";
inline constexpr std::string_view Heart = "Heart";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view Close = "Close";
inline constexpr std::string_view Check = "Check";
inline constexpr std::string_view Lock = "Lock";
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view Video = "Video";
inline constexpr std::string_view Gift = "Gift";
inline constexpr std::string_view Trophy = "Trophy";
inline constexpr std::string_view Wheel = "Wheel";
inline constexpr std::string_view Calendar = "Calendar";
inline constexpr std::string_view Shop = "Shop";
inline constexpr std::string_view Crown = "Crown";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view EnemyDown = "EnemyDown";
inline constexpr std::string_view SoundOn = "SoundOn";
inline constexpr std::string_view SoundOff = "SoundOff";
inline constexpr std::string_view Vibrate = "Vibrate";
inline constexpr std::string_view Hand = "Hand";
inline constexpr std::string_view Modes = "Modes";
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view Home = "Home";

// Every icon name above, in a fixed order.
const std::vector<std::string_view>& Names();
// The picture of an icon; an empty image for an unknown name.
engine::Image Paint(std::string_view name, int size = 128);

}  // namespace UiIcons

}  // namespace game
