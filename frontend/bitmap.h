#pragma once
// A picture in memory: 8-bit RGBA, rows from the top. Sprites are drawn
// into these, screenshots are read into them, PNG files come from and go to them.
#include <cstdint>
#include <vector>

namespace fe {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, straight (not premultiplied) alpha

    void resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    }
    std::uint8_t* at(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace fe
