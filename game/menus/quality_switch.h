#pragma once
// The options page's drawing-quality row ("qlty"): its label "txt" and the
// choice "in" in the player's language; a tap goes on to the next choice
// (auto, high, low, auto...) and stores it at once ("qlty" 0, 1, 2). The
// choice takes effect as the next scene loads (docs/quality.md).
#include "engine/core/class_info.h"

namespace game {

class QualitySwitch : public eng::ComponentOf<QualitySwitch> {
public:
    static constexpr const char* kClassName = "QualitySwitch";
    static void describe(eng::ClassBuilder<QualitySwitch>& b);

    void onEnable() override { writeTexts(); }
    void PressedQuality();

private:
    void writeTexts();
};

}  // namespace game
