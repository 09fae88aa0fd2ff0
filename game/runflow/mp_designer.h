#pragma once
// The multiplier level drawn in digit pictures on screens that only show it
// (a level never set reads as 1 and is written back so).
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class MpDesigner : public eng::ComponentOf<MpDesigner> {
public:
    static constexpr const char* kClassName = "MpDesigner";
    static void describe(eng::ClassBuilder<MpDesigner>& b);

    std::vector<eng::SpriteRef> nmbrs;  // digit pictures 0..9

    void start() override { SetMpText(); }
    void SetMpText();
};

}  // namespace game
