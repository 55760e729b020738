#pragma once

namespace engine {

// How a tween with several loops starts its next loop.
enum class LoopType {
    Restart,      // jumps back to the start
    Yoyo,         // plays the loop backwards, then forwards again
    Incremental,  // starts the next loop where the last one ended (a move keeps moving)
};

// The point of the frame at which a tween advances (see docs/tweens.md).
enum class UpdateType {
    Normal,  // after Update, routines and delayed calls, by the frame's game time
    Late,    // after LateUpdate, by the frame's game time
    Fixed,   // in every fixed step, by the fixed step (never while the time scale is 0)
};

// How a rotation tween reads its end angles.
enum class RotateMode {
    Fast,           // the end is an orientation: each Euler axis turns the shorter way (at most 180 degrees)
    FastBeyond360,  // the end is a turn to make in full: 0 to 720 spins twice
};

}  // namespace engine
