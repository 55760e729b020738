#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/RemoteConfigService.h"

namespace engine {
class DeviceClock;
}

namespace platform {

// Remote configuration without a server: the "server" is a JSON file (see
// RemoteConfigFile.h) read at each fetch. A fetch completes on the main thread
// fetchFrames frames later and activates what it read; without a file it
// succeeds and brings nothing new. A file that cannot be read or parsed makes
// the fetch fault (last fetch status Failure, reason Error) and is reported
// in the engine log with its name and the problem.
class LocalRemoteConfig final : public engine::RemoteConfigService {
public:
    LocalRemoteConfig(std::optional<std::string> serverFile, const engine::DeviceClock& clock,
                      int fetchFrames = 3);

    engine::ServiceTask<> SetDefaultsAsync(const Defaults& defaults) override;
    engine::ServiceTask<bool> FetchAndActivateAsync() override;
    engine::ServiceTask<bool> ActivateAsync() override;
    engine::ConfigValue GetValue(std::string_view key) const override;
    engine::ConfigInfo Info() const override { return _info; }

private:
    void FinishFetch(engine::ServiceTask<bool> task);

    std::optional<std::string> _serverFile;
    const engine::DeviceClock& _clock;
    int _fetchFrames;
    std::map<std::string, std::string, std::less<>> _defaults;
    std::map<std::string, std::string, std::less<>> _active;
    engine::ConfigInfo _info;
    // Queued completions check it, so a fetch outliving the service does nothing.
    std::shared_ptr<int> _lifetime = std::make_shared<int>();
};

}  // namespace platform
