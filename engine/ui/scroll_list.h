#pragma once
// A vertical scrolling list. Its object's rectangle is the frame that shows a
// part of `content`, a child laid out at the frame's top with its pivot on
// its own top edge. The content's local y is the scroll position: 0 shows its
// top, and it goes up to the content's height less the frame's. A finger or
// the mouse drags it (UiSystem hands the drag over; a drag presses no button),
// the wheel and the keys W (up) and S (down) move it, it glides on after a
// flick, and a position set from outside the range (a clip that puts the
// content below the frame, so that it slides up into view) glides back into
// range by itself. With `clip` on nothing of the content draws outside the
// frame and nothing outside it can be pressed.
#include "engine/core/class_info.h"

namespace eng {

class ScrollList : public ComponentOf<ScrollList> {
public:
    static constexpr const char* kClassName = "ScrollList";
    static void describe(ClassBuilder<ScrollList>& b);

    ObjRef content;
    bool clip = true;
    bool keys = true;  // W and S scroll it while it shows
    float step = 200;  // units a wheel notch or a key press moves it in all

    // Share of a flick's speed kept each frame, and of the distance to a
    // step's end or back into range left each frame.
    static constexpr float kFriction = 0.92f;
    static constexpr float kReturn = 0.82f;

    // The drag of a finger this frame, in the frame's units (positive: up).
    void dragBy(float dy);
    // The finger has left: it glides on at the speed of the last moves.
    void release();
    float position() const;
    // The largest position: the content's height less the frame's (at least 0).
    float maxPosition() const;
    // Goes to a position at once, kept in range, and stops gliding.
    void scrollTo(float y);

    void update() override;
    bool validateData(Runtime& rt, std::string& error) const;

private:
    void setPosition(float y);

    float velocity_ = 0;  // units a frame
    float target_ = 0;    // where a wheel notch or a key sends it
    bool gliding_ = false;
    bool held_ = false;
    bool movedThisFrame_ = false;
};

}  // namespace eng
