#pragma once

#include <optional>
#include <string>

#include "game/challenge/ChallengeCourse.h"

namespace game {

// What makes a course playable, checked when it is loaded: the player starts
// on the first platform, every platform can be reached from the one before
// it (walking over, or with the automatic hop, at some moment of their
// motion), every checkpoint stands on a still platform of its section along
// the way, and the finish lies on the last platform.
namespace CourseCheck {

// How far the automatic hop carries a running player (20 kg body, impulse
// 80: 4 m/s up, about 0.8 s in the air at 6.5 m/s), with room to spare.
inline constexpr float kMaxHopGap = 3.0f;
// A gap the player crosses without a hop: it walks from top to top.
inline constexpr float kStepGap = 0.3f;
// How much higher the next top may be: a hop rises 0.8; a walk not at all.
inline constexpr float kMaxHopRise = 0.5f;
inline constexpr float kMaxStepRise = 0.05f;
inline constexpr float kMaxDrop = 6.0f;
// How long the check watches the platforms move to find a moment to cross.
inline constexpr double kWatchSeconds = 120;
inline constexpr double kWatchStep = 0.05;

struct Problem {
    std::string field;
    std::string problem;
};

// The first problem, or none.
std::optional<Problem> Check(const ChallengeCourse& course);

// Whether a player gets from one top to the next across that gap, the next
// top `rise` higher (below when negative).
bool Crossable(float gap, float rise);

// The smallest gap between two consecutive platforms over the watch that a
// player can cross (the next top no higher than the rise allows at that
// gap); none when there is no such moment.
std::optional<float> BestCrossing(const ChallengeCourse::Piece& from, const ChallengeCourse::Piece& to);

}  // namespace CourseCheck

}  // namespace game
