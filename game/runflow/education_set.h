#pragma once
// The tutorial marker: Activite (any type) records that the tutorial was
// seen ("tuto" 1, read by the daily reward) and starts its clock, the same
// as the blinking hint's (HighTuto) without the drawing.
#include <string>

#include "engine/core/class_info.h"

namespace eng {
class Runtime;
}

namespace game {

// Records "tuto" 1 (only written when it differs).
void markTutorialSeen(eng::Runtime& rt);

// The hints are drawn only while the run goes on: a crash's continue offer
// and the pause panel are not covered (a hint not swiped yet shows again
// when the run goes on).
bool hintsDrawn(eng::Runtime& rt);

// One frame of the hint clock: `time` counts frames; state 1 becomes 2
// once time passes 30; in state 2 a touch that begins marks the tutorial
// seen, and once time passes 150 the state becomes -1 (done, marked).
void stepTutorialClock(eng::Runtime& rt, int& time, int& state);

class EducationSet : public eng::ComponentOf<EducationSet> {
public:
    static constexpr const char* kClassName = "EducationSet";
    static void describe(eng::ClassBuilder<EducationSet>& b);

    int time = 0;
    int state = 0;  // 0 idle, 1 starting, 2 showing, -1 done

    void Activite(const std::string& type);
    void update() override { stepTutorialClock(rt(), time, state); }
};

}  // namespace game
