#pragma once
// The blinking hint: Activite (any type) records that the tutorial was seen
// ("tuto" 1) and starts its clock (EducationSet's); from frame 61 to 150 it
// puts one picture a frame on the screen at (W / 2, H / 3), W * hw / 800
// wide, the hand and the touch picture taking turns every 4 frames.
#include <string>

#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class HighTuto : public eng::ComponentOf<HighTuto> {
public:
    static constexpr const char* kClassName = "HighTuto";
    static void describe(eng::ClassBuilder<HighTuto>& b);

    eng::SpriteRef band;  // "textures/tuto/touch"
    eng::SpriteRef hand;  // "textures/tuto/move"
    int time = 0;
    int state = 0;  // 0 idle, 1 starting, 2 showing, -1 done

    void Activite(const std::string& type);
    void update() override;

private:
    const std::string* bandPath_ = nullptr;
    const std::string* handPath_ = nullptr;
    int hw_ = 0, hh_ = 0;
};

}  // namespace game
