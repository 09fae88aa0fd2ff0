/*
 * Writes the failed panel's texts when it starts and later tells the parent that the panel is
 * done. Numbers and counting are left to the shared MissionOutcome.
 */
#include "game/runflow/mission_fail.h"

#include "engine/runtime.h"
#include "game/runflow/panels.h"
#include "game/runflow/runflow_texts.h"

namespace game {

using namespace eng::literals;

void MissionFail::describe(eng::ClassBuilder<MissionFail>& b) { describeOutcomePanel(b); }

void MissionFail::start() {
    // The continue offer may still be up behind the panel.
    if (eng::GameObject* canvas = object().parent()) {
        eng::GameObject* offer = canvas->child("continue");
        if (panels::shown(offer)) panels::hide(offer);
    }
    // The order must match the paths in writeTexts: caption, score label, first button, home
    // button.
    static const TextKey* const kTexts[] = {&texts::kMissionFailCaption, &texts::kMissionScore, &texts::kMissionRetry,
                                            &texts::kMissionPauseHome};
    panel.writeTexts(rt(), object(), kTexts, "retry");
    eng::send(rt().mainCamera(), "PlaySos"_n, 2);
}

void MissionFail::CheckInterVideo() { rt().routines.start(*this, nextScene()); }

eng::Routine MissionFail::nextScene() {
    // Waiting in a routine delays the message without holding up the frame.
    co_await eng::WaitSeconds{1};
    eng::send(object().parent(), "CheckMssnFail"_n);
}

}  // namespace game
