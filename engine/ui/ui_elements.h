#pragma once
// User-interface elements. A Canvas is the root of a screen; every UI object
// below it carries a UiRect that places it relative to its parent's rectangle
// (anchors, pivot, size; the object's local position x,y is the offset of its
// pivot from the anchor point, in canvas pixels; its local scale scales it
// around the pivot). Images, texts and buttons draw and act inside that rectangle.
#include <limits>
#include <string>

#include "engine/core/class_info.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels, y from the bottom
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class Canvas final : public ComponentOf<Canvas> {
public:
    static constexpr const char* kClassName = "Canvas";
    static void describe(ClassBuilder<Canvas>& b);
    Vec2 referenceSize{1280, 720};  // layout is authored at this size and scaled to the screen
    // The reference on a screen taller than wide; 0,0: the reference turned
    // when it is wider than tall (1280,720 becomes 720,1280), else the same.
    Vec2 portraitReferenceSize{0, 0};
    int order = 0;                  // higher canvases draw on top and get clicks first
    // The reference the layout uses on a screen of that size.
    Vec2 referenceFor(int screenW, int screenH) const;
    bool validateData(Runtime& rt, std::string& error) const;
};

// A UiRect field's portrait value is unset until the data gives one.
inline constexpr float kUnsetUi = std::numeric_limits<float>::quiet_NaN();

class UiRect final : public ComponentOf<UiRect> {
public:
    static constexpr const char* kClassName = "UiRect";
    static void describe(ClassBuilder<UiRect>& b);
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};  // added to the anchors' span (the full size when both anchors meet)
    // On a screen taller than wide each of these, when set, replaces its
    // landscape value; portraitMove is added to the object's position and
    // portraitScale multiplies its scale.
    Vec2 portraitAnchorMin{kUnsetUi, kUnsetUi};
    Vec2 portraitAnchorMax{kUnsetUi, kUnsetUi};
    Vec2 portraitPivot{kUnsetUi, kUnsetUi};
    Vec2 portraitSize{kUnsetUi, kUnsetUi};
    Vec2 portraitMove{0, 0};
    Vec2 portraitScale{1, 1};  // multiplies the object's scale in portrait
    bool validateData(Runtime& rt, std::string& error) const;
};

enum class FillMethod { Horizontal, Vertical, Radial };

class Image final : public ComponentOf<Image> {
public:
    static constexpr const char* kClassName = "Image";
    static void describe(ClassBuilder<Image>& b);
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    float fill = 1;               // 0..1, how much of the image shows
    std::string fillMethod = "horizontal";  // horizontal | vertical | radial
    FillMethod method() const;
    bool validateData(Runtime& rt, std::string& error) const;
};

class Text final : public ComponentOf<Text> {
public:
    static constexpr const char* kClassName = "Text";
    static void describe(ClassBuilder<Text>& b);
    std::string text;
    float fontSize = 32;
    Color color{1, 1, 1, 1};
    std::string align = "center";  // left | center | right
    bool bold = false;
    bool validateData(Runtime& rt, std::string& error) const;
};

// A button sends its operation (with an optional argument) to its target when
// pressed: a click or tap inside its rectangle, or `tap PATH` in a script.
class Button final : public ComponentOf<Button> {
public:
    static constexpr const char* kClassName = "Button";
    static void describe(ClassBuilder<Button>& b);
    ObjRef target;        // none: its own object
    std::string op;       // the operation to call
    std::string arg;      // optional text argument
    static constexpr int kNoInt = std::numeric_limits<int>::min();
    int intArg = kNoInt;  // the integer a press sends; kNoInt: none
    bool interactable = true;

    bool hasIntArg() const { return intArg != kNoInt; }
    void press();
    bool validateData(Runtime& rt, std::string& error) const;
};

}  // namespace eng
