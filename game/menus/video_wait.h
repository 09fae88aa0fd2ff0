#pragma once
// What the video buttons share: while no rewarded video is loaded they show
// their waiting sign instead of their content and take no click; their sign
// tells them when a video is ready (SetContent) and they show it again.
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/runflow/panels.h"

namespace game::videowait {

// The button's parts, found under it by these paths.
struct Parts {
    const char* content;
    const char* load;
    const char* click;
};

inline void checkAdReady(eng::Runtime& rt, eng::GameObject& button, const Parts& p) {
    eng::GameObject* content = button.find(p.content);
    if (rt.context<ClassValues>().videoAdReady != 0 || !panels::shown(content)) return;
    panels::hide(content);
    panels::show(button.find(p.load));
    panels::hide(button.find(p.click));
}

inline void setContent(eng::GameObject& button, const Parts& p) {
    eng::GameObject* load = button.find(p.load);
    if (!panels::shown(load)) return;
    panels::hide(load);
    panels::show(button.find(p.content));
    panels::show(button.find(p.click));
}

}  // namespace game::videowait
