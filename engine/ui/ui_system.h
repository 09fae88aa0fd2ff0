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
struct Touch;

struct UiItem {
    GameObject* object;
    Rect rect;     // on the screen
    float scale;   // canvas scale times the object's scale, for text sizes
    // Where it may draw: the frame of the scrolling lists it lies in; a
    // draw outside is cut off. clipped false: the whole screen.
    Rect clip{};
    bool clipped = false;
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
    // Screen pixels per unit of an object's own coordinates (a child's
    // position counts in them); 0 when it is not under a canvas.
    float unitScale(const GameObject& object, int screenW, int screenH) const;

private:
    struct CanvasEntry {
        int order;
        int sequence;  // scene order
        const GameObject* object;
    };
    struct TouchStart {
        int id;
        ObjRef button;  // the button's object under the touch where it began, or none
        ObjRef list;    // the scrolling list under it, or none
        Vec2 from;      // where it began
        float lastY;    // where it was last frame
        bool dragging;  // moved far enough to drag the list: it presses nothing
    };

    // Active, enabled canvases in draw order, into canvases_.
    void sortCanvases(const World& world) const;
    void collectCanvases(const GameObject& object, int& sequence) const;
    TouchStart* findStart(int id);
    void touchBegan(const World& world, const Touch& t, int w, int h);
    void touchMoved(TouchStart& s, const Touch& t, int w, int h);
    void forgetStart(int id);

    // Scratch kept between frames so steady play does not allocate.
    mutable std::vector<CanvasEntry> canvases_;
    std::vector<const GameObject*> listed_;
    std::vector<TouchStart> starts_;
};

}  // namespace eng
