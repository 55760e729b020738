#pragma once

#include "engine/audio/AudioClip.h"
#include "game/audio/MusicStyle.h"

namespace game {

// Writes and renders a looping tune of a style: eight-bar sections in the
// order A B A B' (B' the chorus an octave up) and as many more as it takes to
// last a minute, each bar a chord of the style, a bass that walks its root and
// fifth, off-beat chord stabs, drums with a fill before every section, and a
// lead whose phrases are drawn from the major scale by the style's own random
// source (chord tones on the strong beats, the last phrase home on the
// tonic). Mono at kFrequency in 16-bit samples: a minute is about 2.6 MB.
class MusicComposer {
public:
    static constexpr int kFrequency = 22050;
    static constexpr int kBeatsPerBar = 4;
    static constexpr int kBarsPerSection = 8;
    static constexpr float kShortestLoopSeconds = 60;

    // The number of bars of a style's loop: whole sections, at least a minute.
    static int Bars(const MusicStyle& style);
    static float LoopSeconds(const MusicStyle& style);

    static engine::AudioClipPtr Compose(const MusicStyle& style);
};

}  // namespace game
