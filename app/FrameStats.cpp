/*
 * Keeps one time for each frame and works out the figures only when asked, from a sorted copy, so
 * the frames stay in the order they were added and more can follow. Summarise gives the numbers
 * and Describe turns them into one line of text.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

constexpr double kFrame60Ms = 1000.0 / 60.0;
constexpr double kFrame30Ms = 1000.0 / 30.0;

// The smallest value with at least share of the sorted values at or below it.
double NearestRank(const std::vector<float>& sorted, double share) {
    // Of 10 values, a share of 0.95 gives ceil(9.5) = 10, the last one, and 0.50 gives the fifth.
    // The list must not be empty, which Summarise sees to by returning early.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameStats::Summary FrameStats::Summarise() const {
    Summary summary;
    if (_frames.empty())
        return summary;
    std::vector<float> sorted = _frames;
    std::sort(sorted.begin(), sorted.end());
    summary.frames = static_cast<std::int64_t>(sorted.size());
    summary.p50Ms = NearestRank(sorted, 0.50);
    summary.p95Ms = NearestRank(sorted, 0.95);
    summary.p99Ms = NearestRank(sorted, 0.99);
    summary.maxMs = sorted.back();
    for (float frame : sorted) {
        // Each comparison adds 0 or 1, and a frame over 33.3 ms counts in both totals.
        summary.over16Ms += frame > kFrame60Ms;
        summary.over33Ms += frame > kFrame30Ms;
    }
    return summary;
}

std::string FrameStats::Describe(const Summary& summary) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "frame time: p50 %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms; %lld of %lld frames over "
                  "16.7 ms, %lld over 33.3 ms",
                  summary.p50Ms, summary.p95Ms, summary.p99Ms, summary.maxMs,
                  static_cast<long long>(summary.over16Ms), static_cast<long long>(summary.frames),
                  static_cast<long long>(summary.over33Ms));
    return line;
}

}  // namespace app
