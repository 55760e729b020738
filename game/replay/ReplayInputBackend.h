#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/input/InputBackend.h"
#include "game/replay/ReplayFile.h"

namespace game {

// A recording's platform input handed back to the input system, each event
// at the poll of the frame it came before (the first poll being frame 0).
class ReplayInputBackend : public engine::InputBackend {
public:
    explicit ReplayInputBackend(std::vector<ReplayFile::Input> input) : _input(std::move(input)) {}

    void Poll(engine::InputSystem& input) override;

private:
    std::vector<ReplayFile::Input> _input;
    std::size_t _next = 0;
    std::int64_t _frame = 0;
};

}  // namespace game
