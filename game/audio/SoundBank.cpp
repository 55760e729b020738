/*
 * Builds the one shared bank and hands out its clips by name. Shared or BuildInBackground starts
 * the build under the pending mutex, and Shared waits for it outside that mutex. Effects are
 * finished inside the constructor and then only read, so they need no lock. Music tracks are
 * futures guarded by _tracksMutex: Keep makes one valid, Find waits for it, and Hold drops the
 * ones no longer wanted.
 */
#include "game/audio/SoundBank.h"

#include <chrono>
#include <future>
#include <memory>
#include <mutex>

#include "engine/audio/SynthBuffer.h"
#include "engine/core/Threads.h"
#include "game/audio/MusicComposer.h"
#include "game/audio/MusicTracks.h"
#include "game/audio/SoundEffects.h"

namespace game {

SoundBank::SoundBank(bool silentMusic) : _silentMusic(silentMusic) {
    // Every track gets its entry here and the map never gains or loses one later, so the Track
    // reference a worker captures in Keep stays good.
    for (const MusicStyle& style : MusicTracks::Styles())
        _tracks.emplace(style.name, Track{style.name, {}, {}});
    {
        // The first music heard is the main screen's: composed beside the
        // effects, it is ready about when they are.
        std::lock_guard lock(_tracksMutex);
        Keep(_tracks.find(MusicTracks::kMainScreen)->second);
    }
    for (const engine::AudioClipPtr& clip : SoundEffects::SynthesiseAll())
        _effects.emplace(clip->name(), clip);
}

void SoundBank::Keep(Track& track) const {
    if (track.held.valid())
        return;
    // A track let go by Hold may still be playing. Its clip is then wrapped in an already
    // fulfilled future, which avoids composing it again and having two copies in memory.
    if (engine::AudioClipPtr alive = track.made.lock()) {
        std::promise<engine::AudioClipPtr> ready;
        ready.set_value(std::move(alive));
        track.held = ready.get_future().share();
        return;
    }
    const MusicStyle* style = nullptr;
    for (const MusicStyle& candidate : MusicTracks::Styles()) {
        if (track.name == candidate.name)
            style = &candidate;
    }
    // The track outlives the worker: both belong to the bank, which lives until the process ends.
    auto compose = [this, &track, style] {
        engine::AudioClipPtr clip =
            _silentMusic ? engine::SynthBuffer(1, MusicComposer::kFrequency).ToClip(style->name)
                         : MusicComposer::Compose(*style);
        // Keep runs with this mutex held, so a worker that finishes early waits here until the
        // caller of Keep has released it.
        std::lock_guard lock(_tracksMutex);
        track.made = clip;
        return clip;
    };
    const std::launch launch = engine::kThreadsAvailable ? std::launch::async : std::launch::deferred;
    track.held = std::async(launch, compose).share();
}

namespace {

// The bank being built, or built: started once, by whichever call comes first.
struct PendingBank {
    std::mutex mutex;
    std::shared_future<void> ready;
    std::unique_ptr<const SoundBank> bank;
    bool silentMusic = false;
};

PendingBank& Pending() {
    static PendingBank pending;
    return pending;
}

}  // namespace

void SoundBank::LeaveMusicSilent() {
    PendingBank& pending = Pending();
    std::lock_guard lock(pending.mutex);
    pending.silentMusic = true;
}

void SoundBank::BuildInBackground() {
    if (!engine::kThreadsAvailable)
        return;
    PendingBank& pending = Pending();
    std::lock_guard lock(pending.mutex);
    if (pending.ready.valid())
        return;
    // The silent flag is copied when the build is started, so LeaveMusicSilent has no effect from
    // then on, even while the build is still running.
    pending.ready = std::async(std::launch::async, [&pending, silent = pending.silentMusic] {
                        pending.bank.reset(new SoundBank(silent));
                    }).share();
}

const SoundBank& SoundBank::Shared() {
    PendingBank& pending = Pending();
    std::shared_future<void> ready;
    {
        std::lock_guard lock(pending.mutex);
        if (!pending.ready.valid()) {
            pending.ready = std::async(std::launch::deferred, [&pending, silent = pending.silentMusic] {
                                pending.bank.reset(new SoundBank(silent));
                            }).share();
        }
        ready = pending.ready;
    }
    // With a deferred build the first caller runs the constructor here and others wait for it;
    // once built, this returns at once. The bank pointer may be read only after it.
    ready.get();
    return *pending.bank;
}

engine::AudioClipPtr SoundBank::Find(std::string_view name) const {
    if (auto effect = _effects.find(name); effect != _effects.end())
        return effect->second;
    std::shared_future<engine::AudioClipPtr> clip;
    {
        std::lock_guard lock(_tracksMutex);
        auto track = _tracks.find(name);
        if (track == _tracks.end())
            return nullptr;
        Keep(track->second);
        clip = track->second.held;
    }
    // Outside the lock: the worker composing it takes the lock when done.
    return clip.get();
}

// A deferred track that nobody has found yet reports deferred, not timeout, so it is dropped
// without ever being composed.
void SoundBank::Hold(std::string_view playing, std::string_view next) const {
    std::lock_guard lock(_tracksMutex);
    for (auto& [name, track] : _tracks) {
        if (name == playing || name == next) {
            Keep(track);
        } else if (track.held.valid() &&
                   track.held.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
            // Letting go of a track still being composed would wait for its worker here.
            track.held = {};
        }
    }
}

}  // namespace game
