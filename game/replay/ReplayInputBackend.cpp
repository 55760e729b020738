/*
 * Delivers queued events up to the current frame at each poll; needs frame-ordered input.
 */
#include "game/replay/ReplayInputBackend.h"

#include "engine/input/InputSystem.h"

namespace game {

void ReplayInputBackend::Poll(engine::InputSystem& input) {
    while (_next < _input.size() && _input[_next].frame <= _frame)
        input.Deliver(_input[_next++].event);
    ++_frame;
}

}  // namespace game
