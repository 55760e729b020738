#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace game {

// Every sound the game ships, by the name configuration uses for it: the
// effects under their TypeSound names ("Punch1") and the music "Background".
// All are synthesised once (a fraction of a second), then shared for the run.
class SoundBank {
public:
    // Starts synthesising on a worker thread, so that the start-up does not
    // wait for it; a second call does nothing. The clips are the same
    // whichever thread makes them (each sound draws its noise from a source
    // of its own). Without threads (a browser build) it does nothing, and the
    // first sound builds the bank.
    static void BuildInBackground();
    // The bank; waits for it when it is still being built, builds it here
    // when nobody started it.
    static const SoundBank& Shared();

    // The clip of that name, or null.
    engine::AudioClipPtr Find(std::string_view name) const;
    const std::map<std::string, engine::AudioClipPtr, std::less<>>& clips() const { return _clips; }

private:
    SoundBank();

    std::map<std::string, engine::AudioClipPtr, std::less<>> _clips;
};

}  // namespace game
