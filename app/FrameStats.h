#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The frame times of a run, for --frame-stats: how long each frame took to
// make (platform events, the world's frame, drawing and presenting; the wait
// that paces a window to its frame rate left out), summed up when the run
// ends so that anyone can check how a machine keeps up.
class FrameStats {
public:
    struct Summary {
        std::int64_t frames = 0;
        double p50Ms = 0;
        double p95Ms = 0;
        double p99Ms = 0;
        double maxMs = 0;
        std::int64_t over16Ms = 0;  // frames longer than a 60 fps frame (16.7 ms)
        std::int64_t over33Ms = 0;  // frames longer than a 30 fps frame (33.3 ms)
    };

    void Add(double milliseconds) { _frames.push_back(static_cast<float>(milliseconds)); }
    // Nearest-rank percentiles of the frames so far; all zero without any.
    Summary Summarise() const;
    // One line for people: "frame time: p50 1.20 ms, p95 ...".
    static std::string Describe(const Summary& summary);

private:
    std::vector<float> _frames;
};

}  // namespace app
