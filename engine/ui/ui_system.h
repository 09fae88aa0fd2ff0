#pragma once
// Layout and pointer handling for the canvases: where each UI object lies on
// the screen, which button a tap hits, and drawing order for the frontend.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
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
    UiSystem();

    // Screen rectangles of every active UI object, canvases in draw order,
    // each canvas depth first (parents before children). An object is listed
    // when it carries an enabled Image, Text or Button; plain UiRect objects
    // and groups only place their children (rectOf gives their rectangle).
    void layout(const World& world, int screenW, int screenH, std::vector<UiItem>& out) const;
    // Screen rectangle of one UI object (empty when it is not under a canvas).
    Rect rectOf(const GameObject& object, int screenW, int screenH) const;
    // The topmost active, interactable button under the point, or nullptr.
    Button* hitTest(const World& world, Vec2 point, int screenW, int screenH) const;
    // Presses buttons where touches end this frame (called in the input phase).
    void handleTouches(const World& world, const InputState& input);

    // Canvas scale for a screen: screen pixels per canvas unit.
    static float canvasScale(const Canvas& canvas, int screenW, int screenH);

private:
    struct CanvasEntry {
        int order;
        int sequence;  // scene order
        const GameObject* object;
    };
    struct TouchStart {
        int id;
        ObjRef button;  // the button's object under the touch where it began, or none
    };

    // Active, enabled canvases in draw order, into canvases_.
    void sortCanvases(const World& world) const;
    void collectCanvases(const GameObject& object, int& sequence) const;
    TouchStart* findStart(int id);
    void forgetStart(int id);

    // Scratch kept between frames so steady play does not allocate.
    mutable std::vector<CanvasEntry> canvases_;
    std::vector<TouchStart> starts_;
};

}  // namespace eng
