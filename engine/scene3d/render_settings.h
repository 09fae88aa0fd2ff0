#pragma once
// What the game asks of the drawing beyond the scene itself: looks of the
// palette drawn in place of others (a plain city for a richly windowed one
// on a slow machine). The renderer reads it every frame and rebuilds its
// table only when `version` has changed.
#include <string>
#include <utility>
#include <vector>

namespace eng {

class RenderSettings {
public:
    // Shapes with the look `from` are drawn with the look `to`.
    void swapLook(const std::string& from, const std::string& to) {
        for (auto& s : swaps_)
            if (s.first == from) {
                if (s.second != to) s.second = to, ++version_;
                return;
            }
        swaps_.emplace_back(from, to);
        ++version_;
    }
    const std::vector<std::pair<std::string, std::string>>& lookSwaps() const { return swaps_; }
    int version() const { return version_; }

private:
    std::vector<std::pair<std::string, std::string>> swaps_;
    int version_ = 0;
};

// What the game may know of the machine it runs on.
struct DeviceInfo {
    std::string renderer;  // the GL renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty without a window
    std::string quality;   // a drawing quality asked for on the command line for this launch; empty: none
};

}  // namespace eng
