#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/ui/scroll_list.h"

namespace eng {
namespace {

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// A UI object's own coordinates on the screen: its pivot lands at origin and
// one of its units spans `scale` pixels; its rectangle is min..min+size in
// those units. Canvases do not rotate, so this is all a placement needs.
struct Frame {
    Vec2 origin;
    Vec2 scale;
    Vec2 min;
    Vec2 size;
    bool portrait = false;  // the screen is taller than wide: UiRects use their portrait values

    Rect screen() const {
        const float x0 = origin.x + scale.x * min.x;
        const float x1 = origin.x + scale.x * (min.x + size.x);
        const float y0 = origin.y + scale.y * min.y;
        const float y1 = origin.y + scale.y * (min.y + size.y);
        return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
};

Frame canvasFrame(const Canvas& canvas, int screenW, int screenH) {
    const float s = UiSystem::canvasScale(canvas, screenW, screenH);
    const bool portrait = screenH > screenW;
    if (s <= 0) return {{0, 0}, {0, 0}, {0, 0}, {0, 0}, portrait};
    // In canvas units the screen is screen/s, so stretched anchors reach the real edges.
    return {{0, 0}, {s, s}, {0, 0}, {static_cast<float>(screenW) / s, static_cast<float>(screenH) / s}, portrait};
}

Vec2 pick(Vec2 portraitValue, Vec2 value, bool portrait) {
    return portrait && !std::isnan(portraitValue.x) ? portraitValue : value;
}

// An object without a UiRect fills its parent, but still moves and scales
// with its own transform (a group a menu animation slides in).
const UiRect& groupRect() {
    static const UiRect group = [] {
        UiRect r;
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.size = {0, 0};
        return r;
    }();
    return group;
}

Frame childFrame(const Frame& parent, const GameObject& object) {
    const UiRect* found = object.get<UiRect>();
    const UiRect& r = found ? *found : groupRect();
    const bool p = parent.portrait;
    const Vec2 rMin = pick(r.portraitAnchorMin, r.anchorMin, p);
    const Vec2 rMax = pick(r.portraitAnchorMax, r.anchorMax, p);
    const Vec2 rPivot = pick(r.portraitPivot, r.pivot, p);
    const Vec2 anchorMin = parent.min + mul(parent.size, rMin);
    const Vec2 anchorSpan = mul(parent.size, rMax - rMin);
    const Vec2 size = anchorSpan + pick(r.portraitSize, r.size, p);
    const Vec3 pos = object.localPosition();
    const Vec3 scale = object.localScale();
    const Vec2 move = p ? r.portraitMove : Vec2{0, 0};
    const Vec2 ownScale = p ? mul({scale.x, scale.y}, r.portraitScale) : Vec2{scale.x, scale.y};
    const Vec2 pivot = anchorMin + mul(anchorSpan, rPivot) + Vec2{pos.x, pos.y} + move;
    Frame f;
    f.origin = parent.origin + mul(parent.scale, pivot);
    f.scale = mul(parent.scale, ownScale);
    f.min = mul(size, rPivot) * -1.0f;
    f.size = size;
    f.portrait = p;
    return f;
}

// Where an object may draw and be pressed: the frames of the clipping
// scrolling lists above it, cut down to what they share.
struct Clip {
    Rect rect{};
    bool on = false;

    bool contains(Vec2 p) const { return !on || rect.contains(p); }
    Clip within(const Rect& r) const {
        if (!on) return {r, true};
        const float x0 = std::max(rect.x, r.x), y0 = std::max(rect.y, r.y);
        const float x1 = std::min(rect.x + rect.w, r.x + r.w), y1 = std::min(rect.y + rect.h, r.y + r.h);
        return {{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}, true};
    }
};

const ScrollList* clippingList(const GameObject& o) {
    const ScrollList* list = o.get<ScrollList>();
    return list && list->enabled() && list->clip ? list : nullptr;
}

// Depth first below a canvas, parents before children; inactive subtrees and
// nested canvases (drawn as screens of their own) are skipped.
template <class Fn>
void walk(const GameObject& object, const Frame& frame, const Clip& clip, Fn& fn) {
    fn(object, frame, clip);
    const Clip inner = clippingList(object) ? clip.within(frame.screen()) : clip;
    for (const GameObject* child : object.children()) {
        if (!child->activeInHierarchy() || child->get<Canvas>()) continue;
        walk(*child, childFrame(frame, *child), inner, fn);
    }
}

bool drawn(const GameObject& o) {
    const Image* image = o.get<Image>();
    const Text* text = o.get<Text>();
    const Button* button = o.get<Button>();
    return (image && image->enabled()) || (text && text->enabled()) || (button && button->enabled());
}

bool pressable(const Button* b) { return b && b->isActiveAndEnabled() && b->interactable; }

}  // namespace

UiSystem::UiSystem() {
    canvases_.reserve(8);
    listed_.reserve(8);
    starts_.reserve(8);
}

float UiSystem::canvasScale(const Canvas& canvas, int screenW, int screenH) {
    const Vec2 ref = canvas.referenceFor(screenW, screenH);
    if (ref.x <= 0 || ref.y <= 0 || screenW <= 0 || screenH <= 0) return 0;
    return std::min(static_cast<float>(screenW) / ref.x, static_cast<float>(screenH) / ref.y);
}

void UiSystem::collectCanvases(const GameObject& object, int& sequence) const {
    if (!object.activeInHierarchy()) return;
    if (const Canvas* c = object.get<Canvas>(); c && c->enabled())
        canvases_.push_back({c->order, sequence++, &object});
    for (const GameObject* child : object.children()) collectCanvases(*child, sequence);
}

void UiSystem::sortCanvases(const World& world) const {
    canvases_.clear();
    int sequence = 0;
    for (const GameObject* root : world.roots()) collectCanvases(*root, sequence);
    // std::sort with the scene order as tie-break: stable without stable_sort's buffer.
    std::sort(canvases_.begin(), canvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

void UiSystem::layout(const World& world, int screenW, int screenH, std::vector<UiItem>& out) const {
    out.clear();
    sortCanvases(world);
    auto add = [&out](const GameObject& o, const Frame& f, const Clip& clip) {
        if (drawn(o)) out.push_back({const_cast<GameObject*>(&o), f.screen(), std::abs(f.scale.y), clip.rect, clip.on});
    };
    for (const CanvasEntry& c : canvases_)
        walk(*c.object, canvasFrame(*c.object->get<Canvas>(), screenW, screenH), Clip{}, add);
}

namespace {

// The frame of an object, found by climbing to its canvas; false when there is none.
bool frameOf(const GameObject& object, int screenW, int screenH, Frame& out) {
    if (const Canvas* c = object.get<Canvas>()) {
        out = canvasFrame(*c, screenW, screenH);
        return true;
    }
    if (!object.parent() || !frameOf(*object.parent(), screenW, screenH, out)) return false;
    out = childFrame(out, object);
    return true;
}

}  // namespace

Rect UiSystem::rectOf(const GameObject& object, int screenW, int screenH) const {
    Frame f;
    return frameOf(object, screenW, screenH, f) ? f.screen() : Rect{};
}

float UiSystem::unitScale(const GameObject& object, int screenW, int screenH) const {
    Frame f;
    return frameOf(object, screenW, screenH, f) ? std::abs(f.scale.y) : 0;
}

Button* UiSystem::hitTest(const World& world, Vec2 point, int screenW, int screenH) const {
    sortCanvases(world);
    Button* top = nullptr;
    // Later in draw order is on top, so the last hit wins.
    auto probe = [&top, point](const GameObject& o, const Frame& f, const Clip& clip) {
        Button* b = o.get<Button>();
        if (pressable(b) && clip.contains(point) && f.screen().contains(point)) top = b;
    };
    for (const CanvasEntry& c : canvases_)
        walk(*c.object, canvasFrame(*c.object->get<Canvas>(), screenW, screenH), Clip{}, probe);
    return top;
}

namespace {

// The topmost scrolling list whose shown frame holds the point, or nullptr.
ScrollList* listAt(const std::vector<const GameObject*>& canvases, Vec2 point, int screenW, int screenH) {
    ScrollList* top = nullptr;
    auto probe = [&top, point](const GameObject& o, const Frame& f, const Clip& clip) {
        ScrollList* l = o.get<ScrollList>();
        if (l && l->enabled() && clip.contains(point) && f.screen().contains(point)) top = l;
    };
    for (const GameObject* c : canvases) walk(*c, canvasFrame(*c->get<Canvas>(), screenW, screenH), Clip{}, probe);
    return top;
}

ScrollList* listOf(const ObjRef& o) {
    GameObject* g = o.get();
    return g ? g->get<ScrollList>() : nullptr;
}

// Screen pixels a finger moves before a press becomes a drag of the list.
constexpr float kDragSlop = 12;

}  // namespace

UiSystem::TouchStart* UiSystem::findStart(int id) {
    for (TouchStart& s : starts_)
        if (s.id == id) return &s;
    return nullptr;
}

void UiSystem::forgetStart(int id) {
    starts_.erase(std::remove_if(starts_.begin(), starts_.end(), [id](const TouchStart& s) { return s.id == id; }),
                  starts_.end());
}

void UiSystem::handleTouches(const World& world, const InputState& input) {
    // With no finger down, nothing that began earlier can still end.
    if (input.touches().empty()) {
        starts_.clear();
        return;
    }
    const int w = input.screenWidth();
    const int h = input.screenHeight();
    // By index: a pressed button runs game code.
    for (std::size_t i = 0; i < input.touches().size(); ++i) {
        const Touch t = input.touches()[i];
        if (t.phase == TouchPhase::Began) {
            touchBegan(world, t, w, h);
        } else if (t.phase == TouchPhase::Moved) {
            if (TouchStart* s = findStart(t.id)) touchMoved(*s, t, w, h);
        } else if (t.phase == TouchPhase::Ended) {
            TouchStart* s = findStart(t.id);
            if (s) touchMoved(*s, t, w, h);
            const bool dragged = s && s->dragging;
            if (ScrollList* l = s ? listOf(s->list) : nullptr) l->release();
            Button* under = hitTest(world, t.position, w, h);
            // No start seen: the touch began and ended within this frame, a tap.
            const GameObject* began = s ? s->button.get() : (under ? &under->object() : nullptr);
            forgetStart(t.id);
            if (under && !dragged && began == &under->object()) under->press();
        } else if (t.phase == TouchPhase::Canceled) {
            if (TouchStart* s = findStart(t.id); s && listOf(s->list)) listOf(s->list)->release();
            forgetStart(t.id);
        }
    }
}

void UiSystem::touchBegan(const World& world, const Touch& t, int w, int h) {
    Button* under = hitTest(world, t.position, w, h);  // sorts the canvases
    listed_.clear();
    for (const CanvasEntry& c : canvases_) listed_.push_back(c.object);
    ScrollList* list = listAt(listed_, t.position, w, h);
    TouchStart start{t.id,
                     under ? ObjRef(&under->object()) : ObjRef{},
                     list ? ObjRef(&list->object()) : ObjRef{},
                     t.position,
                     t.position.y,
                     false};
    if (TouchStart* s = findStart(t.id)) *s = start;
    else starts_.push_back(start);
}

void UiSystem::touchMoved(TouchStart& s, const Touch& t, int w, int h) {
    ScrollList* list = listOf(s.list);
    if (!list) return;
    if (!s.dragging && std::abs(t.position.y - s.from.y) < kDragSlop) return;
    if (!s.dragging) {
        s.dragging = true;  // a drag, not a press
        s.lastY = s.from.y;
    }
    const float unit = unitScale(list->object(), w, h);
    if (unit > 0 && t.position.y != s.lastY) list->dragBy((t.position.y - s.lastY) / unit);
    s.lastY = t.position.y;
}

}  // namespace eng
