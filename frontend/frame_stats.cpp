/*
 * Keeps frame times in a ring and works out rates and percentiles from it on request. add() grows
 * the vector up to kCapacity, then overwrites the oldest entry at next_.
 */
#include "frontend/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace fe {

void FrameStats::add(double seconds) {
    if (times_.size() < kCapacity) times_.push_back(seconds);
    else times_[next_] = seconds;
    next_ = (next_ + 1) % kCapacity;
    ++total_;
}

double FrameStats::recentFps(std::size_t window) const {
    const std::size_t n = std::min(window, times_.size());
    if (n == 0) return 0;
    double sum = 0;
    const std::size_t size = times_.size();
    // Walks back from the newest frame, just before next_: with three kept and next_ at 3, i = 0
    // reads 5 % 3 = 2.
    for (std::size_t i = 0; i < n; ++i) sum += times_[(next_ + size - 1 - i) % size];
    return sum > 0 ? static_cast<double>(n) / sum : 0;
}

double FrameStats::percentile(double p) const {
    if (times_.empty()) return 0;
    std::vector<double> sorted(times_);
    // Rounds to the nearest rank: of five frames, 0.5 picks index 2 and 0.9 picks 4.
    const auto k = static_cast<std::size_t>(std::min(1.0, std::max(0.0, p)) * static_cast<double>(sorted.size() - 1) + 0.5);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(k), sorted.end());
    return sorted[k] * 1000;
}

std::string FrameStats::summary() const {
    if (times_.empty()) return "frames 0";
    const double sum = std::accumulate(times_.begin(), times_.end(), 0.0);
    const double fps = sum > 0 ? static_cast<double>(times_.size()) / sum : 0;
    char line[200];
    // The frame count covers the whole run, the other figures just the frames still kept.
    std::snprintf(line, sizeof line, "frames %zu  fps %.1f  ms p50 %.2f  p90 %.2f  p99 %.2f  max %.2f", total_, fps,
                  percentile(0.5), percentile(0.9), percentile(0.99), percentile(1.0));
    return line;
}

}  // namespace fe
