#pragma once
// The engine demo (scene 9): a cart that drives a loop through a gate, a
// counter of its passes, and a lamp that a clip event switches. It shows the
// frame loop, messages, clips and trigger volumes working together.
#include <string>

#include "engine/core/class_info.h"

namespace game {

// Moves its object along +x and wraps back to `from` once past `to`.
class DemoMover : public eng::ComponentOf<DemoMover> {
public:
    static constexpr const char* kClassName = "DemoMover";
    static void describe(eng::ClassBuilder<DemoMover>& b);
    float speed = 4;  // units per frame
    float from = -200;
    float to = 200;
    void update() override;
};

// On a gate volume: counts what passes through and shows it in a Text.
class DemoGate : public eng::ComponentOf<DemoGate> {
public:
    static constexpr const char* kClassName = "DemoGate";
    static void describe(eng::ClassBuilder<DemoGate>& b);
    eng::ObjRef label;  // an object with a Text
    int passes = 0;
    void onTriggerEnter(eng::Volume& other) override;
};

// Answers the clip event "Flash": swaps its Shape's colour with `other`.
class DemoLamp : public eng::ComponentOf<DemoLamp> {
public:
    static constexpr const char* kClassName = "DemoLamp";
    static void describe(eng::ClassBuilder<DemoLamp>& b);
    eng::Color other{1, 0.2f, 0.2f, 1};
    int flashes = 0;
    void Flash();
};

}  // namespace game
