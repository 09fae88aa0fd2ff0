/*
 * Splits a level into decimal digits, shows a picture for each from the left and hides the images
 * left over. The parent object then moves to the place given for that number of digits.
 */
#include "game/runflow/multiplier_digits.h"

#include "engine/ui/ui_elements.h"

namespace game {
namespace {

void showDigit(eng::GameObject* image, int digit, const std::vector<eng::SpriteRef>& pictures) {
    if (!image) return;
    image->setActive(true);
    auto* img = image->get<eng::Image>();
    // A digit without a picture leaves the image active with the sprite it had.
    if (img && digit >= 0 && static_cast<std::size_t>(digit) < pictures.size())
        img->sprite = pictures[static_cast<std::size_t>(digit)];
}

void hide(eng::GameObject* image) {
    if (image) image->setActive(false);
}

void moveTo(eng::GameObject& o, eng::Vec2 p) {
    const eng::Vec3 at = o.localPosition();
    // Only x and y change; the depth stays as it was.
    o.setLocalPosition({p.x, p.y, at.z});
}

}  // namespace

void drawMultiplierDigits(eng::GameObject& digits, int level, const std::vector<eng::SpriteRef>& pictures,
                          const DigitPlaces& places) {
    eng::GameObject* f = digits.child("f");
    eng::GameObject* s = digits.child("s");
    eng::GameObject* t = digits.child("t");
    if (level > 99) {
        // 257 splits into 2, 5 and 7. The % 10 keeps this digit within 0..9 for levels above 999.
        showDigit(f, level / 100 % 10, pictures);
        showDigit(s, level % 100 / 10, pictures);
        showDigit(t, level % 10, pictures);
        moveTo(digits, places.three);
    } else if (level >= 10) {
        showDigit(f, level / 10, pictures);
        showDigit(s, level % 10, pictures);
        hide(t);
        moveTo(digits, places.two);
    } else {
        showDigit(f, level < 0 ? 0 : level, pictures);
        hide(s);
        hide(t);
        moveTo(digits, places.one);
    }
}

}  // namespace game
