#pragma once
// What the two mission outcome panels ("mssnsuccess" and "mssnfail") share:
// the goal with its icon and the progress against the target, the run's
// score and coins counted up from zero, and the panel's texts.
//
//   items/bgon/capbg/cap   caption           items/bgon/bar/in     score label
//   items/bgon/map         goal description  items/bgon/mssn/txt   "progress / target"
//   items/bgon/mssn/imge   goal icon         items/bgon/score/in, items/bgon/gold/in  the counters
//   items/btns/<first>/txt the first button  items/btns/home/txt   the home button
#include <span>
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "game/core/text_key.h"

namespace eng {
class GameObject;
class Runtime;
}

namespace game {

class MissionOutcome {
public:
    std::vector<int> stats{0, 0, 0};  // goal kind, target, progress, score, coins
    std::string desc;                 // goal description
    int pscore = 0, pcollect = 0;     // score and coins to count to
    int cntsc = 0, cntcl = 0;         // shown so far
    int sayid = 0;                    // 1 while counting
    int sayl = 0;                     // counting steps

    // The caption, score label, first button and home button in the
    // player's language; firstButton names the first button's object.
    // (caption, score label, first button, home button).
    void writeTexts(eng::Runtime& rt, eng::GameObject& panel, std::span<const TextKey* const> texts,
                    const char* firstButton) const;
    void setStatics(eng::Runtime& rt, eng::GameObject& panel, const std::vector<int>& sts);
    void startCounting(eng::Runtime& rt);
    // One frame of counting; nothing once the score is reached.
    void count(eng::GameObject& panel);

private:
    int stat(std::size_t i) const { return i < stats.size() ? stats[i] : 0; }
};

// The messages both panels answer: the run's statistics, and their clips'
// SceneCame (counting starts), CheckInterVideo, SceneClosing and GoneMe.
template <class Panel>
void describeOutcomePanel(eng::ClassBuilder<Panel>& b) {
    b.template message<&Panel::SetStatics>("SetStatics");
    b.template message<&Panel::SceneCame>("SceneCame");
    b.template message<&Panel::CheckInterVideo>("CheckInterVideo");
    b.template message<&Panel::SceneClosing>("SceneClosing");
    b.template message<&Panel::GoneMe>("GoneMe");
}

}  // namespace game
