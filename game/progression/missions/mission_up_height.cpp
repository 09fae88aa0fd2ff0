/*
 * Lowers the score display once the component awakes on a tall screen.
 */
#include "game/progression/missions/mission_up_height.h"

#include "engine/runtime.h"

namespace game {

namespace {

constexpr float kTallRatio = 2.1f;
constexpr float kLower = 80;

}  // namespace

void MissionUpHeight::describe(eng::ClassBuilder<MissionUpHeight>& b) {
    b.message<&MissionUpHeight::CheckDeviceRatio>("CheckDeviceRatio");
}

void MissionUpHeight::CheckDeviceRatio() {
    const float w = static_cast<float>(rt().input.screenWidth());
    const float h = static_cast<float>(rt().input.screenHeight());
    eng::GameObject* score = object().child("score");
    // The width is tested before the division. A 1080 by 2400 screen has a ratio of 2.22 and is
    // adjusted; 1080 by 1920 has 1.78 and is not.
    if (!score || w <= 0 || h / w < kTallRatio) return;
    eng::Vec3 p = score->localPosition();
    p.y -= kLower;
    score->setLocalPosition(p);
}

}  // namespace game
