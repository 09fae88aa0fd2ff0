#pragma once
// Frame times of a run in the window, for --stats and the F10 overlay.
// Keeps the last kCapacity frames (about ten minutes at 60 per second).
#include <string>
#include <vector>

namespace fe {

class FrameStats {
public:
    static constexpr std::size_t kCapacity = 36000;

    FrameStats() { times_.reserve(kCapacity); }
    void add(double seconds);
    std::size_t count() const { return total_; }
    // Average frames per second over the last `window` frames.
    double recentFps(std::size_t window) const;
    // "frames 600  fps 59.8  ms p50 16.6  p90 17.1  p99 18.0  max 21.3"
    std::string summary() const;
    double percentile(double p) const;  // milliseconds

private:
    std::vector<double> times_;  // ring of the last frames
    std::size_t next_ = 0;
    std::size_t total_ = 0;
};

}  // namespace fe
