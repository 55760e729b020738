#pragma once

#include "engine/render/Color.h"

namespace game {

// The colors of the whole interface: bright, saturated and friendly, on a
// deep blue night backdrop. Every panel takes its colors from here.
namespace UiPalette {

inline constexpr engine::Color Backdrop =
    engine::Color::FromBytes(0x1E, 0x2A, 0x5A);  // loading and full screens
inline constexpr engine::Color Dim = engine::Color::FromBytes(0x0B, 0x10, 0x26, 0xB4);  // behind popups
inline constexpr engine::Color Panel = engine::Color::FromBytes(0xFF, 0xF8, 0xEC);      // popup bodies
inline constexpr engine::Color PanelEdge = engine::Color::FromBytes(0xE6, 0xD3, 0xB3);  // body rims, dividers
inline constexpr engine::Color Header = engine::Color::FromBytes(0x3D, 0x7B, 0xF0);     // popup header bands
inline constexpr engine::Color Primary = engine::Color::FromBytes(0x33, 0xA9, 0xFF);    // ordinary buttons
inline constexpr engine::Color Confirm = engine::Color::FromBytes(0x4C, 0xD1, 0x5A);    // play, claim, OK
inline constexpr engine::Color Reward = engine::Color::FromBytes(0xFF, 0xA8, 0x22);    // ad and bonus buttons
inline constexpr engine::Color Danger = engine::Color::FromBytes(0xF2, 0x4B, 0x5B);    // close, lose
inline constexpr engine::Color Disabled = engine::Color::FromBytes(0xA9, 0xB0, 0xBF);  // refused buttons
inline constexpr engine::Color TextDark = engine::Color::FromBytes(0x3A, 0x2E, 0x4A);  // text on light bodies
inline constexpr engine::Color TextLight =
    engine::Color::FromBytes(0xFF, 0xFF, 0xFF);  // text on buttons and the play field
inline constexpr engine::Color Outline = engine::Color::FromBytes(0x1C, 0x1A, 0x3A);  // outlines of titles
inline constexpr engine::Color Gold = engine::Color::FromBytes(0xFF, 0xC8, 0x3D);     // coins and money
inline constexpr engine::Color GoldDark = engine::Color::FromBytes(0xD9, 0x8B, 0x12);
inline constexpr engine::Color Gem = engine::Color::FromBytes(0x3D, 0xE0, 0xF2);
inline constexpr engine::Color GemDark = engine::Color::FromBytes(0x1B, 0x8F, 0xC9);
inline constexpr engine::Color Track =
    engine::Color::FromBytes(0x2A, 0x2F, 0x4F, 0xC8);                              // empty part of bars
inline constexpr engine::Color Fill = engine::Color::FromBytes(0x7C, 0xE5, 0x3B);  // filled part of bars

}  // namespace UiPalette

}  // namespace game
