#include "engine/core/ProcessState.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

// Reached through a function so that a holder's static initialiser in any
// source file may register before or after this file's own statics.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

bool ProcessState::Register(std::function<void()> reset) {
    if (reset)
        Resets().push_back(std::move(reset));
    return true;
}

void ProcessState::ResetAll() {
    // A reset may reach a holder that registers on first use: walk by index.
    auto& resets = Resets();
    for (std::size_t index = 0; index < resets.size(); ++index)
        resets[index]();
}

}  // namespace engine
