#pragma once
// The pressable part "tch" of a mission stop: a press tells the map page
// (the nearest ancestor with a MissionPageController) which stop it was,
// by the stop's name, its index "0".."39".
#include "engine/core/class_info.h"

namespace game {

class MissionTouch : public eng::ComponentOf<MissionTouch> {
public:
    static constexpr const char* kClassName = "MissionTouch";
    static void describe(eng::ClassBuilder<MissionTouch>& b);

    void PressedMe();
};

}  // namespace game
