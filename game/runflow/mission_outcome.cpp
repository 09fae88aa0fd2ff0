/*
 * Puts a finished run's numbers on an outcome panel and counts score and coins up to their totals.
 * setStatics stores the totals, zeroes the counters and picks the number of steps; startCounting
 * raises sayid, and count then moves both counters once per call until the score arrives and sayid
 * drops to 0. Counting on a fresh panel before setStatics ends on the first call, as the totals
 * are still 0.
 */
#include "game/runflow/mission_outcome.h"

#include <algorithm>

#include "engine/runtime.h"
#include "game/core/text_catalogue.h"
#include "game/runflow/mission_catalogue.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr int kCountingSound = 4;

// A total smaller than the number of steps still counts up, one at a time.
int stepOf(int total, int steps) { return steps > 0 ? std::max(1, total / steps) : total; }

}  // namespace

void MissionOutcome::writeTexts(eng::Runtime& rt, eng::GameObject& panel, std::span<const TextKey* const> texts,
                                const char* firstButton) const {
    const TextCatalogue& t = gameTexts(rt);
    const int lan = t.current(rt.store());
    const std::string first = std::string("items/btns/") + firstButton + "/txt";
    const std::string paths[] = {"items/bgon/capbg/cap", "items/bgon/bar/in", first, "items/btns/home/txt"};
    // Stops at the shorter list, so with fewer texts the later labels stay as they are.
    for (std::size_t i = 0; i < texts.size() && i < std::size(paths); ++i)
        panels::setText(panel.find(paths[i]), t.get(*texts[i], lan));
}

void MissionOutcome::setStatics(eng::Runtime& rt, eng::GameObject& panel, const std::vector<int>& sts) {
    stats = sts;
    pscore = stat(3);
    pcollect = stat(4);
    cntsc = cntcl = 0;
    // Bigger scores take more steps: 450 points get 16 steps of 28, 5000 points get 32 of 156.
    sayl = pscore < 100 ? 8 : pscore < 500 ? 16 : 32;
    // A goal kind outside the catalogue keeps the description it had.
    const TextCatalogue& t = gameTexts(rt);
    if (auto d = missionDescription(t, stat(0), stat(1), t.current(rt.store()))) desc = *d;
    panels::setText(panel.find("items/bgon/map"), desc);
    panels::setText(panel.find("items/bgon/mssn/txt"), std::to_string(stat(2)) + " / " + std::to_string(stat(1)));
    panels::setPicture(rt, panel.find("items/bgon/mssn/imge"), missionIconPath(stat(0)));
    panels::setNumber(panel.find("items/bgon/score/in"), 0);
    panels::setNumber(panel.find("items/bgon/gold/in"), 0);
}

void MissionOutcome::startCounting(eng::Runtime& rt) {
    sayid = 1;
    eng::send(rt.mainCamera(), "PlaySos"_n, kCountingSound);
}

void MissionOutcome::count(eng::GameObject& panel) {
    if (sayid != 1) return;
    eng::GameObject* score = panel.find("items/bgon/score/in");
    eng::GameObject* gold = panel.find("items/bgon/gold/in");
    // Coins use the step count chosen from the score, so both counters run about equally long.
    const int coinStep = stepOf(pcollect, sayl);
    cntcl = cntcl < pcollect - coinStep ? cntcl + coinStep : pcollect;
    const int scoreStep = stepOf(pscore, sayl);
    // Testing against the total less one step keeps the counter from passing it: for 450 points it
    // goes 420, 448, then 450.
    if (cntsc < pscore - scoreStep) {
        cntsc += scoreStep;
    } else {
        // The score is reached: both counters end on their totals.
        cntsc = pscore;
        cntcl = pcollect;
        sayid = 0;
    }
    panels::setNumber(gold, cntcl);
    panels::setNumber(score, cntsc);
}

}  // namespace game
