#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace game {

// Every sound the game ships, by the name configuration uses for it: the
// effects under their TypeSound names ("Punch1") and the music tracks of
// MusicTracks ("Background", "Arena", ...). All are synthesised once, then
// shared for the run.
class SoundBank {
public:
    // For runs nobody listens to (headless): the bank, when it is built, holds
    // each music track as a second of silence under its name instead of
    // composing it, which is most of the bank's work. Call it before the bank
    // is built; a bank already built keeps its music.
    static void LeaveMusicSilent();

    // Starts synthesising on a worker thread, so that the start-up does not
    // wait for it; a second call does nothing. The clips are the same
    // whichever thread makes them (each sound draws its noise from a source
    // of its own). Without threads (a browser build) it does nothing, and the
    // first sound builds the bank.
    static void BuildInBackground();
    // The bank; waits for its effects when it is still being built, builds
    // them here when nobody started it.
    static const SoundBank& Shared();

    // The clip of that name, or null. A music track is composed side by side
    // with the effects where there are threads (Find waits for it); without
    // them, each track is composed when it is first found, so the first sound
    // waits for one track instead of all of them.
    engine::AudioClipPtr Find(std::string_view name) const;

private:
    explicit SoundBank(bool silentMusic);

    std::map<std::string, engine::AudioClipPtr, std::less<>> _effects;
    std::map<std::string, std::shared_future<engine::AudioClipPtr>, std::less<>> _tracks;
};

}  // namespace game
