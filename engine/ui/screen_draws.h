#pragma once
// Pictures drawn straight onto the screen in pixels, over the 3D view and the
// canvases: components add them during their frame step, the frontend draws
// the queue of the last step (in the order added), and the queue empties when
// the next frame begins. Positions are the picture's top-left corner with y
// counted downward from the top of the screen.
#include <string>
#include <vector>

namespace eng {

struct ScreenDraw {
    const std::string* sprite;  // a path held by the sprite catalogue (Resources::spritePath)
    int x, y, w, h;
};

class ScreenDraws {
public:
    ScreenDraws() { items_.reserve(16); }

    // `sprite` comes from Resources::spritePath, so it outlives any object.
    void add(const std::string* sprite, int x, int y, int w, int h) {
        if (sprite) items_.push_back({sprite, x, y, w, h});
    }
    const std::vector<ScreenDraw>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<ScreenDraw> items_;
};

}  // namespace eng
