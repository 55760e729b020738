#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace game {

// Every sound the game ships, by the name configuration uses for it: the
// effects under their TypeSound names ("Punch1") and the music tracks of
// MusicTracks ("Background", "Arena", ...). The effects are synthesised
// once and shared for the run. A track is a minute of samples (about 3 MB),
// so the bank holds only the tracks it is told are playing or coming next
// (Hold); one let go lives on while a source still plays it and is composed
// again, the same samples, when it is found later.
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

    // The clip of that name, or null. The main screen's track is composed
    // side by side with the effects; any other track the bank does not hold
    // is composed here, which waits for it (about 0.2 s) unless Hold started
    // it earlier. Without threads every track is composed by its first Find.
    engine::AudioClipPtr Find(std::string_view name) const;

    // The tracks worth holding now: the one playing and the one likely to
    // be heard next ("" for none). The next one is composed on a worker when
    // the bank does not hold it; every other track is let go (one still being
    // composed, once it is done, at a later call).
    void Hold(std::string_view playing, std::string_view next) const;

private:
    struct Track {
        std::string name;
        std::weak_ptr<const engine::AudioClip> made;  // the last one composed, while anything keeps it
        // While the bank holds or composes it. Last, so that it goes first: a
        // worker still composing is waited for while the rest of its track exists.
        std::shared_future<engine::AudioClipPtr> held;
    };

    explicit SoundBank(bool silentMusic);
    // Holds the track: the clip still alive, else one composed on a worker
    // (deferred to the first Find without threads). The lock is held.
    void Keep(Track& track) const;

    bool _silentMusic = false;
    std::map<std::string, engine::AudioClipPtr, std::less<>> _effects;
    mutable std::mutex _tracksMutex;
    mutable std::map<std::string, Track, std::less<>> _tracks;
};

}  // namespace game
