/*
 * Registers the fields of the canvas, rectangle, image, text and button components and checks
 * their values, with a message in `error` when one is refused. Canvas also chooses the reference
 * size for a screen's shape, and Image turns its fill method's name into an enum. Button sends its
 * operation as a message when pressed, and its check applies the same target and argument rules as
 * the press, so the two must change together.
 */
#include "engine/ui/ui_elements.h"

#include <cmath>

#include "engine/core/messages.h"

namespace eng {

// The error texts of validateData use the names registered here, such as ref, and not the member
// names; keep the two in step.
void Canvas::describe(ClassBuilder<Canvas>& b) {
    b.field("ref", &Canvas::referenceSize);
    b.field("portraitRef", &Canvas::portraitReferenceSize);
    b.field("order", &Canvas::order);
    b.validate<&Canvas::validateData>();
}

// A square screen counts as landscape. Without a portrait size a wide reference is turned on its
// side, 1280x720 becoming 720x1280, while one that is already tall or square is kept.
Vec2 Canvas::referenceFor(int screenW, int screenH) const {
    if (screenH <= screenW) return referenceSize;
    if (portraitReferenceSize.x > 0) return portraitReferenceSize;
    if (referenceSize.x > referenceSize.y) return {referenceSize.y, referenceSize.x};
    return referenceSize;
}

bool Canvas::validateData(Runtime&, std::string& error) const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) {
        error = "Canvas: ref must be a positive width,height";
        return false;
    }
    const Vec2 p = portraitReferenceSize;
    // Both parts at 0 mean the size was left out. Once either is set both must be positive, so
    // 720,0 is refused.
    if ((p.x != 0 || p.y != 0) && (p.x <= 0 || p.y <= 0)) {
        error = "Canvas: portraitRef must be a positive width,height (or left out)";
        return false;
    }
    return true;
}

void UiRect::describe(ClassBuilder<UiRect>& b) {
    b.field("anchorMin", &UiRect::anchorMin);
    b.field("anchorMax", &UiRect::anchorMax);
    b.field("pivot", &UiRect::pivot);
    b.field("size", &UiRect::size);
    b.field("pAnchorMin", &UiRect::portraitAnchorMin);
    b.field("pAnchorMax", &UiRect::portraitAnchorMax);
    b.field("pPivot", &UiRect::portraitPivot);
    b.field("pSize", &UiRect::portraitSize);
    b.field("pMove", &UiRect::portraitMove);
    b.field("pScale", &UiRect::portraitScale);
    b.validate<&UiRect::validateData>();
}

// An anchor whose x is NaN counts as not given.
bool UiRect::validateData(Runtime&, std::string& error) const {
    // Portrait anchors come in pairs: one without the other would stretch by accident.
    if (std::isnan(portraitAnchorMin.x) != std::isnan(portraitAnchorMax.x)) {
        error = "UiRect: pAnchorMin and pAnchorMax are given together";
        return false;
    }
    return true;
}

void Image::describe(ClassBuilder<Image>& b) {
    b.field("sprite", &Image::sprite);
    b.field("color", &Image::color);
    b.field("fill", &Image::fill);
    b.field("fillMethod", &Image::fillMethod);
    b.validate<&Image::validateData>();
}

// An unknown name falls back to horizontal here, without a message; validateData is where it is
// reported.
FillMethod Image::method() const {
    if (fillMethod == "vertical") return FillMethod::Vertical;
    if (fillMethod == "radial") return FillMethod::Radial;
    return FillMethod::Horizontal;
}

bool Image::validateData(Runtime&, std::string& error) const {
    // Both ends are allowed: 0 and 1 pass.
    if (fill < 0 || fill > 1) {
        error = "Image: fill must lie between 0 and 1";
        return false;
    }
    if (fillMethod != "horizontal" && fillMethod != "vertical" && fillMethod != "radial") {
        error = "Image: fillMethod is horizontal, vertical or radial, not '" + fillMethod + "'";
        return false;
    }
    return true;
}

void Text::describe(ClassBuilder<Text>& b) {
    b.field("text", &Text::text);
    b.field("size", &Text::fontSize);
    b.field("color", &Text::color);
    b.field("align", &Text::align);
    b.field("bold", &Text::bold);
    b.validate<&Text::validateData>();
}

bool Text::validateData(Runtime&, std::string& error) const {
    // The comparison is exact, so "Left" or an empty string is refused.
    if (align != "left" && align != "center" && align != "right") {
        error = "Text: align is left, center or right, not '" + align + "'";
        return false;
    }
    if (fontSize <= 0) {
        error = "Text: size must be positive";
        return false;
    }
    return true;
}

void Button::describe(ClassBuilder<Button>& b) {
    b.field("target", &Button::target);
    b.field("op", &Button::op);
    b.field("arg", &Button::arg);
    b.field("int", &Button::intArg);
    b.field("interactable", &Button::interactable);
    b.validate<&Button::validateData>();
}

void Button::press() {
    // Nothing is sent while the button is disabled, while it or a parent is inactive, or when it
    // has no operation.
    if (!interactable || !object().activeInHierarchy() || op.empty()) return;
    // An unset target means the button's own object; a target that was set
    // but has since been deleted means nobody.
    GameObject* to = target.isNull() ? &object() : target.get();
    const Name message{op};
    // One argument at most is sent, and the integer wins: with both an integer and a text set, the
    // text is ignored.
    if (hasIntArg()) send(to, message, intArg);
    else if (!arg.empty()) send(to, message, arg);
    else send(to, message);
}

bool Button::validateData(Runtime&, std::string& error) const {
    if (op.empty()) {
        error = "Button: op is missing (the operation the button calls)";
        return false;
    }
    // Resolves the target as press does, but here a target that is set and can't be found is an
    // error.
    const GameObject* to = target.isNull() ? &object() : target.get();
    if (!to) {
        error = "Button: its target does not exist";
        return false;
    }
    // Must keep the order of press, integer, then text, then none, or the check would approve a
    // different kind from the one sent.
    const ArgKind sent = hasIntArg() ? ArgKind::Int : !arg.empty() ? ArgKind::Text : ArgKind::None;
    const Name message{op};
    bool answered = false;
    // Every handler of that name runs on a press, so each must take what the button sends.
    for (const auto& c : to->components()) {
        const MessageInfo* m = c->info().message(message);
        // Components that don't know the message are passed over; one that takes it with the right
        // argument is enough.
        if (!m) continue;
        // A single handler with another argument kind fails the check, even if an earlier
        // component matched: a button sending an integer can't share an object with a handler of
        // that name that takes text.
        if (m->arg != sent) {
            error = "Button: " + c->info().name + " on '" + to->path() + "' answers " + op + " with " +
                    argKindName(m->arg) + ", but the button sends " + argKindName(sent);
            return false;
        }
        answered = true;
    }
    // Reached only when no handler mismatched, so a false result here means that none was found,
    // and the text says so.
    if (!answered) error = "Button: nothing on '" + to->path() + "' answers " + op;
    return answered;
}

}  // namespace eng
