/*
 * Turns an achievement id and limit into notice text and starts the bar's entrance animation,
 * whose event sounds the first clip.
 */
#include "game/progression/achievements/ach_info_bar.h"

#include "engine/core/name.h"
#include "game/progression/achievements/achievement_table.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void AchInfoBar::describe(eng::ClassBuilder<AchInfoBar>& b) {
    b.field("sfx", &AchInfoBar::sfx);
    b.field("clps", &AchInfoBar::clps);
    b.message<&AchInfoBar::SetAchBar>("SetAchBar");
    b.message<&AchInfoBar::BarCome>("BarCome");
}

void AchInfoBar::SetAchBar(const std::vector<int>& data) {
    // announce in AchievementController sends the id first, then the limit; a shorter message
    // leaves the bar untouched.
    if (data.size() < 2) return;
    panels::setText(object().find("bar/cap"), ach::notice(rt(), data[0], data[1]));
    panels::play(&object(), "come"_n);
}

void AchInfoBar::BarCome() {
    if (eng::AudioSource* s = sfx.get(); s && !clps.empty() && !clps[0].empty()) s->playOneShot(clps[0]);
}

}  // namespace game
