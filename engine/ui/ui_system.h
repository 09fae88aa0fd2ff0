#pragma once
// Layout and pointer handling for the canvases: where each UI object lies on
// the screen, which button a tap hits, and drawing order for the frontend.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_elements.h"

namespace eng {

class World;
class InputState;

struct UiItem {
    GameObject* object;
    Rect rect;     // on the screen
    float scale;   // canvas scale times the object's scale, for text sizes
};

class UiSystem {
public:
    // Screen rectangles of every active UI object, canvases in draw order,
    // each canvas depth first (parents before children).
    void layout(const World& world, int screenW, int screenH, std::vector<UiItem>& out) const;
    // Screen rectangle of one UI object (empty when it is not under a canvas).
    Rect rectOf(const GameObject& object, int screenW, int screenH) const;
    // The topmost active, interactable button under the point, or nullptr.
    Button* hitTest(const World& world, Vec2 point, int screenW, int screenH) const;
    // Presses buttons where touches end this frame (called in the input phase).
    void handleTouches(const World& world, const InputState& input);
};

}  // namespace eng
