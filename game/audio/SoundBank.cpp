#include "game/audio/SoundBank.h"

#include <future>
#include <memory>
#include <mutex>

#include "engine/audio/SynthBuffer.h"
#include "engine/core/Threads.h"
#include "game/audio/MusicComposer.h"
#include "game/audio/MusicTracks.h"
#include "game/audio/SoundEffects.h"

namespace game {

SoundBank::SoundBank(bool silentMusic) {
    // Each track is a few tenths of a second of work: composed side by side,
    // the tracks are ready about when the effects are. Deferred, a track is
    // composed by its first Find.
    const std::launch launch = engine::kThreadsAvailable ? std::launch::async : std::launch::deferred;
    for (const MusicStyle& style : MusicTracks::Styles()) {
        auto compose = [&style, silentMusic] {
            return silentMusic ? engine::SynthBuffer(1, MusicComposer::kFrequency).ToClip(style.name)
                               : MusicComposer::Compose(style);
        };
        _tracks.emplace(style.name, std::async(launch, compose).share());
    }
    for (const engine::AudioClipPtr& clip : SoundEffects::SynthesiseAll())
        _effects.emplace(clip->name(), clip);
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
    ready.get();
    return *pending.bank;
}

engine::AudioClipPtr SoundBank::Find(std::string_view name) const {
    if (auto effect = _effects.find(name); effect != _effects.end())
        return effect->second;
    auto track = _tracks.find(name);
    return track == _tracks.end() ? nullptr : track->second.get();
}

}  // namespace game
