#pragma once
// The options page's "reduce motion" switch ("motion"): a tap turns it on or
// off and stores it at once ("reduceMotion" 1 on, 0 off). On, a crash has
// no camera shake and no flash and fast riding no speed lines; the sparkles
// and dust stay. The run reads the choice as it starts (GameCameraManager).
#include "engine/core/class_info.h"

namespace game {

class MotionSwitch : public eng::ComponentOf<MotionSwitch> {
public:
    static constexpr const char* kClassName = "MotionSwitch";
    static void describe(eng::ClassBuilder<MotionSwitch>& b);

    static constexpr const char* kKey = "reduceMotion";

    void onEnable() override { showState(); }
    void PressedMotion();

private:
    void showState();
};

}  // namespace game
