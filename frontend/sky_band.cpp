/*
 * Finds which pixel rows a band of elevations can reach, by sampling view rays on a coarse grid
 * and widening the result to cover the gaps between samples.
 */
#include "frontend/sky_band.h"

#include <algorithm>
#include <cmath>

namespace fe {

void skylineRows(const eng::Vec3& f, const eng::Vec3& r, const eng::Vec3& u, float tanX, float tanY, int height,
                 float bottom, float top, int& low, int& high) {
    // The elevation sampled over the screen, a little beyond the band: the
    // rows where it lies in it, widened by a sample each way.
    constexpr int kColumns = 9, kRows = 129;
    // The small margin catches a band that would otherwise slip between two sample rows.
    const float lowest = bottom - 0.01f, highest = top + 0.01f;
    int first = kRows, last = -1;
    for (int row = 0; row < kRows; ++row) {
        const float py = -1 + 2 * static_cast<float>(row) / (kRows - 1);
        for (int col = 0; col < kColumns; ++col) {
            const float px = -1 + 2 * static_cast<float>(col) / (kColumns - 1);
            const eng::Vec3 dir = f + r * (px * tanX) + u * (py * tanY);
            const float e = dir.y / std::max(dir.length(), 1e-6f);
            if (e >= lowest && e <= highest) {
                first = std::min(first, row);
                last = std::max(last, row);
            }
        }
    }
    if (last < 0) {
        low = high = 0;
        return;
    }
    const auto pixelOf = [height](int row) {
        const float y = static_cast<float>(row) / (kRows - 1) * static_cast<float>(height);
        return std::clamp(static_cast<int>(std::floor(y)), 0, height);
    };
    // One sample row is added on each side, and one more at the top because `high` is exclusive.
    // At height 1280, rows 60 to 64 give 590 and 660.
    low = pixelOf(std::max(first - 1, 0));
    high = last + 2 >= kRows - 1 ? height : pixelOf(last + 2);
}

}  // namespace fe
