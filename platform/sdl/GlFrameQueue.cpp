/*
 * Each call of FrameEnded puts a fence at the back of a queue and waits on the oldest while more
 * than two are held; the destructor deletes the rest without waiting.
 */
#include "platform/sdl/GlFrameQueue.h"

namespace platform {

GlFrameQueue::~GlFrameQueue() {
    for (GLsync fence : _fences)
        _gl.DeleteSync(fence);
}

void GlFrameQueue::FrameEnded() {
#if !defined(__EMSCRIPTEN__)
    constexpr GLuint64 kLongestWaitNanoseconds = 1'000'000'000;
    if (GLsync fence = _gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0))
        _fences.push_back(fence);
    while (_fences.size() > kFramesAhead) {
        _gl.ClientWaitSync(_fences.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNanoseconds);
        _gl.DeleteSync(_fences.front());
        _fences.pop_front();
    }
#endif
}

}  // namespace platform
