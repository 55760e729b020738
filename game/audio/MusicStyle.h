#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/SynthTone.h"

namespace game {

// What sets one of the game's tunes apart: its tempo and key, the chords of
// its two sections (one a bar, by degree of the major scale, 0 = the tonic),
// the voice of its lead, how busy its drums are, and the seed its melodies
// grow from. The same style always composes the same samples.
struct MusicStyle {
    const char* name;
    float beatsPerMinute = 120;
    int tonic = 60;               // MIDI note of the key's tonic, around middle C
    std::array<int, 4> verse{};   // the A section's four chords, played twice in its eight bars
    std::array<int, 4> chorus{};  // the B section's
    engine::Waveform lead = engine::Waveform::Square;
    bool fourOnTheFloor = false;  // a kick on every beat instead of on one and three
    std::uint64_t seed = 1;
};

}  // namespace game
