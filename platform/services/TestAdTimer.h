#pragma once

#include <functional>
#include <memory>

namespace platform {

// Delays of the local test SDKs, on the real clock (realtimeSinceStartup), so
// that ads load and play at time scale 0 too, as a phone's SDKs do. The call
// runs on the main thread from the main-thread queue, never inside After, and
// is dropped once life has expired (the SDK that asked is gone).
class TestAdTimer {
public:
    static void After(double seconds, std::weak_ptr<const void> life, std::function<void()> fn);
};

}  // namespace platform
