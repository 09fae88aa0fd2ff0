/*
 * Brings the stored records up to date with values kept elsewhere in the store, then counts the
 * levels ready to be taken. The count goes into the shared ClassValues, from which CheckEffect
 * draws the badge without counting again.
 */
#include "game/progression/achievements/kv_achievement_btn.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/core/class_values.h"
#include "game/menus/button_relay.h"
#include "game/progression/daily/day_button_on_main.h"

namespace game {

void KvAchievementBtn::describe(eng::ClassBuilder<KvAchievementBtn>& b) {
    b.field("rcvr", &KvAchievementBtn::rcvr);
    b.message<&KvAchievementBtn::CheckWarnings>("CheckWarnings");
    b.message<&KvAchievementBtn::CheckEffect>("CheckEffect");
    b.message<&KvAchievementBtn::SetAction>("SetAction");
}

void KvAchievementBtn::onEnable() { CheckWarnings(); }

void KvAchievementBtn::CheckWarnings() {
    eng::KeyValueStore& store = rt().store();
    int& waiting = rt().context<ClassValues>().achCompCnt;
    // A reference into the shared values, so it starts from 0 on each call; otherwise repeated
    // calls would add up.
    waiting = 0;
    const int multiplier = store.getInt("scrmltp");
    const int best = store.getInt("record");
    eng::StoreBatch batch(store);
    for (int i = 0; i < ach::kCount; ++i) {
        ach::Record r = ach::ensureRecord(store, i);
        const ach::Counts counts = ach::countsOf(i);
        // Progress is only raised here, and not capped: level 7 against a limit of 5 is stored as
        // 7. After takeLevel has reset it to 0, the next call lifts it again.
        if (counts == ach::Counts::Multiplier && multiplier >= 2 && multiplier > r.progress) {
            r.progress = multiplier;
            ach::writeRecord(store, i, r);
        } else if (counts == ach::Counts::HighScore && best > r.progress) {
            // Capped at the level's limit: a best of 6200 against 5000 is stored as 5000.
            r.progress = std::min(best, r.limit);
            ach::writeRecord(store, i, r);
        }
        const auto k = static_cast<std::size_t>(i);
        achLvls[k] = r.level;
        achgoal[k] = r.progress;
        achLmt[k] = r.limit;
        achGfts[k] = r.gift;
        if (ach::ready(r)) ++waiting;
    }
    CheckEffect();
}

void KvAchievementBtn::CheckEffect() { showHomeBadge(object(), rt().context<ClassValues>().achCompCnt > 0); }

void KvAchievementBtn::SetAction() { relay::sendName(rcvr, object()); }

}  // namespace game
