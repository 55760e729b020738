#pragma once

#include "engine/audio/AudioClip.h"

namespace game {

// The game's cheerful background track, made by the synthesiser at start-up:
// eight bars of a bouncy major-key tune at 120 beats a minute (lead, bass,
// off-beat chords, drums), sixteen seconds that loop without a seam - notes
// still ringing at the end come back in at the start. The same samples on
// every run.
class BackgroundMusic {
public:
    static constexpr const char* kTrackName = "Background";
    static constexpr float kBeatsPerMinute = 120;
    static constexpr int kBars = 8;
    static constexpr int kBeatsPerBar = 4;
    // The loop's exact length in seconds.
    static constexpr float LoopSeconds() { return kBars * kBeatsPerBar * 60 / kBeatsPerMinute; }

    static engine::AudioClipPtr Synthesise();
};

}  // namespace game
