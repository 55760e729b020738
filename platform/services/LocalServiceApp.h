#pragma once

#include <memory>

#include "engine/services/ServiceApp.h"

namespace platform {

// The services' app without a phone: the dependency check completes one frame
// later, Available when analytics is enabled and UnavailableDisabled when the
// run was started without it (to exercise the game's failure path).
class LocalServiceApp final : public engine::ServiceApp {
public:
    explicit LocalServiceApp(bool available) : _available(available) {}

    engine::ServiceTask<engine::DependencyStatus> CheckAndFixDependenciesAsync() override;
    engine::ServiceAppHandle* DefaultInstance() override {
        return _checked && _available ? &_handle : nullptr;
    }

private:
    bool _available;
    bool _checked = false;
    engine::ServiceAppHandle _handle;
    std::shared_ptr<int> _lifetime = std::make_shared<int>();
};

}  // namespace platform
