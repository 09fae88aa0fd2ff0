/*
 * Writes the success panel's texts on start, begins the counting and reports achievements on
 * SceneCame, and tells the parent to move on a second after CheckInterVideo.
 */
#include "game/runflow/mission_success.h"

#include "engine/runtime.h"
#include "game/runflow/runflow_texts.h"
#include "game/services/social_reports.h"

namespace game {

using namespace eng::literals;

void MissionSuccess::describe(eng::ClassBuilder<MissionSuccess>& b) { describeOutcomePanel(b); }

void MissionSuccess::start() {
    static const TextKey* const kTexts[] = {&texts::kMissionSuccessCaption, &texts::kMissionScore, &texts::kMissionNext,
                                            &texts::kMissionPauseHome};
    // The name "next" sends the third text to items/btns/next/txt, so it must match the button
    // object's name.
    panel.writeTexts(rt(), object(), kTexts, "next");
    eng::send(rt().mainCamera(), "PlaySos"_n, 2);
}

void MissionSuccess::SceneCame() {
    panel.startCounting(rt());
    reportMissionAchievements(rt());
}

void MissionSuccess::CheckInterVideo() { rt().routines.start(*this, nextScene()); }

eng::Routine MissionSuccess::nextScene() {
    co_await eng::WaitSeconds{1};
    eng::send(object().parent(), "CheckMssnSuccess"_n);
}

}  // namespace game
