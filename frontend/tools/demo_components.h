#pragma once
// Small components for the frontend's demo scenes: a counter a button
// presses (its caption shows the count), a spinner that turns an object
// about its local y as the game's animators turn coins, and a watcher that
// notes the window's pause notices.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"

namespace fe::demo {

class TapCounter : public eng::ComponentOf<TapCounter> {
public:
    static constexpr const char* kClassName = "TapCounter";
    static void describe(eng::ClassBuilder<TapCounter>& b) {
        b.field("label", &TapCounter::label);
        b.message<&TapCounter::Tap>("Tap");
    }
    std::string label = "Taps";
    int taps = 0;

    void Tap() {
        ++taps;
        if (auto* text = object().getInChildren<eng::Text>()) {
            char line[64];
            std::snprintf(line, sizeof line, "%s: %d", label.c_str(), taps);
            text->text = line;
        }
    }
};

class Spinner : public eng::ComponentOf<Spinner> {
public:
    static constexpr const char* kClassName = "Spinner";
    static void describe(eng::ClassBuilder<Spinner>& b) { b.field("speed", &Spinner::speed); }
    float speed = 180;  // degrees per second

    void update() override {
        eng::Vec3 e = object().localEuler();
        e.y += speed * rt().clock.deltaTime();
        object().setLocalEuler(e);
    }
};

class PauseWatcher : public eng::ComponentOf<PauseWatcher> {
public:
    static constexpr const char* kClassName = "PauseWatcher";
    static void describe(eng::ClassBuilder<PauseWatcher>& b) {
        b.message<&PauseWatcher::OnApplicationPause>("OnApplicationPause");
    }
    std::vector<int> notices;  // 1 paused, 0 resumed, in order

    void OnApplicationPause(int paused) { notices.push_back(paused); }
};

inline void registerDemoComponents(eng::Runtime& rt) {
    rt.registry.add<TapCounter>();
    rt.registry.add<Spinner>();
    rt.registry.add<PauseWatcher>();
}

}  // namespace fe::demo
