/*
 * Answers configuration lookups from two text maps: _defaults, which the game sets, and _active,
 * which a successful fetch replaces as a whole. FetchAndActivateAsync marks the fetch as pending
 * and queues FinishFetch, which reads the file, swaps the map, updates the fetch status and
 * settles the task. GetValue therefore keeps giving the old values until the queued step has run.
 */
#include "platform/services/LocalRemoteConfig.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/services/RemoteConfigFile.h"

namespace platform {

LocalRemoteConfig::LocalRemoteConfig(std::optional<std::string> serverFile, const engine::DeviceClock& clock,
                                     int fetchFrames)
    : _serverFile(std::move(serverFile)), _clock(clock), _fetchFrames(fetchFrames) {}

// The new defaults replace the earlier set rather than merging with it. GetValue sees them at
// once; only the task's completion is queued, and that lambda holds no pointer to the service, so
// it needs no lifetime check.
engine::ServiceTask<> LocalRemoteConfig::SetDefaultsAsync(const Defaults& defaults) {
    _defaults.clear();
    for (const auto& [key, value] : defaults)
        _defaults[key] = engine::ConfigDefaultText(value);
    engine::ServiceTask<> task;
    engine::MainThreadQueue::Post([task]() mutable { task.Complete(); });
    return task;
}

engine::ServiceTask<bool> LocalRemoteConfig::FetchAndActivateAsync() {
    engine::ServiceTask<bool> task;
    _info.lastFetchStatus = engine::LastFetchStatus::Pending;
    engine::MainThreadQueue::PostAfterFrames(_fetchFrames,
                                             [this, task, alive = std::weak_ptr<int>(_lifetime)] {
                                                 if (!alive.expired())
                                                     FinishFetch(task);
                                             });
    return task;
}

void LocalRemoteConfig::FinishFetch(engine::ServiceTask<bool> task) {
    // Gathered apart from _active, so a read that fails leaves the current values whole.
    std::map<std::string, std::string, std::less<>> fetched;
    if (_serverFile) {
        std::string error;
        const auto values = ReadRemoteConfigFile(*_serverFile, error);
        if (!values) {
            engine::Log::Warning("Remote config: " + error + "; keeping the values in force");
            _info.lastFetchStatus = engine::LastFetchStatus::Failure;
            _info.lastFetchFailureReason = engine::FetchFailureReason::Error;
            task.Fault(error);
            return;
        }
        for (const auto& [key, text] : values->values)
            fetched[key] = text;
    } else {
        // No server: the fetch brings back what is already active.
        fetched = _active;
    }
    // Must come before the move, which takes fetched's contents. A key removed from the file
    // counts as a change, while fetching an unchanged file completes with false.
    const bool changed = fetched != _active;
    _active = std::move(fetched);
    _info.lastFetchStatus = engine::LastFetchStatus::Success;
    _info.lastFetchFailureReason = engine::FetchFailureReason::Invalid;
    _info.fetchTimeUnix = _clock.UnixSeconds();
    task.Complete(changed);
}

engine::ServiceTask<bool> LocalRemoteConfig::ActivateAsync() {
    // Fetches activate at once, so there is never anything left to activate.
    engine::ServiceTask<bool> task;
    engine::MainThreadQueue::Post([task]() mutable { task.Complete(false); });
    return task;
}

// The presence of the key decides, not its text: an empty fetched value still hides a default.
engine::ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    if (auto remote = _active.find(key); remote != _active.end()) {
        return {remote->second, engine::ValueSource::RemoteValue};
    }
    if (auto fallback = _defaults.find(key); fallback != _defaults.end()) {
        return {fallback->second, engine::ValueSource::DefaultValue};
    }
    return {};
}

}  // namespace platform
