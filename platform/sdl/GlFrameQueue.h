#pragma once

#include <cstddef>
#include <deque>

#include "platform/sdl/GlApi.h"

namespace platform {

// Keeps the driver at most kFramesAhead frames behind the game. A swap that
// does not wait for the picture (an off-screen surface; a software
// rasteriser that queues its work) lets the game record frame after frame
// ahead of the rasteriser, each holding its commands and vertex data:
// hundreds of megabytes on llvmpipe. A fence marks the end of every frame,
// and the next frame waits for the one kFramesAhead back. A browser paces
// the frames itself (and WebGL cannot wait on a fence): there it does nothing.
class GlFrameQueue {
public:
    static constexpr std::size_t kFramesAhead = 2;

    explicit GlFrameQueue(const GlApi& gl) : _gl(gl) {}
    ~GlFrameQueue();
    GlFrameQueue(const GlFrameQueue&) = delete;
    GlFrameQueue& operator=(const GlFrameQueue&) = delete;

    // After a frame's last command: fences it, then waits (a second at most)
    // until no more than kFramesAhead frames are unfinished.
    void FrameEnded();
    std::size_t framesQueued() const { return _fences.size(); }

private:
    const GlApi& _gl;
    std::deque<GLsync> _fences;
};

}  // namespace platform
