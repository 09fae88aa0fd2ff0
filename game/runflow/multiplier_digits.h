#pragma once
// The multiplier level drawn with digit pictures: the images "f", "s" and
// "t" (first, second, third digit) under one object, which moves to a
// position of its own for one, two or three digits.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resource_refs.h"

namespace game {

struct DigitPlaces {
    eng::Vec2 one, two, three;  // the object's anchored position for 1, 2, 3 digits
};

void drawMultiplierDigits(eng::GameObject& digits, int level, const std::vector<eng::SpriteRef>& pictures,
                          const DigitPlaces& places);

}  // namespace game
