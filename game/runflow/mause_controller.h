#pragma once
// The mission pause panel ("mause"): the mission's goal, its progress so far
// and the panel's texts in the player's language. Its clips call SceneCame,
// SceneClosing and, at the end of the closing clip, GoneMe.
#include <string>
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class MauseController : public eng::ComponentOf<MauseController> {
public:
    static constexpr const char* kClassName = "MauseController";
    static void describe(eng::ClassBuilder<MauseController>& b);

    std::vector<int> stats{0, 0, 0};  // goal kind, target, progress (score and coins follow)
    std::string desc;                 // goal description
    std::vector<std::string> txts;    // caption, free button, resume button, home button

    void SetStatics(const std::vector<int>& sts);
    void SceneCame() {}
    void SceneClosing();
    void GoneMe();

private:
    int stat(std::size_t i) const { return i < stats.size() ? stats[i] : 0; }
    void fill();
};

}  // namespace game
