#include "game/services/kv_top_list.h"

#include "engine/core/object_ref.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/services/social_ids.h"
#include "game/services/social_reports.h"
#include "platform/social_service.h"

namespace game {
namespace {

enum GameCenterState : int { kNotStarted, kSigningIn, kSignedIn, kReporting, kReported, kDone };

}  // namespace

void KvTopList::describe(eng::ClassBuilder<KvTopList>& b) {
    b.message<&KvTopList::GetMyGameCenter>("GetMyGameCenter");
    b.message<&KvTopList::PressedGameCenterBtn>("PressedGameCenterBtn");
}

ClassValues& KvTopList::values() const { return rt().context<ClassValues>(); }

void KvTopList::awake() { kvboard = socialIds(rt()).boardShort; }

eng::GameObject* KvTopList::notice() { return object().find("mainmenu/upper/score/war"); }

// The answers land in class-wide values (they outlive the scene) and reach
// this component through a handle, which is empty once the scene is gone.
void KvTopList::GetMyGameCenter() {
    ClassValues& v = values();
    if (v.gameCenterState == kDone) {
        socialService(rt()).showLeaderboard(kvboard);
        return;
    }
    if (v.gameCenterState != kNotStarted) return;  // sign-in is tried once a process
    v.gameCenterState = kSigningIn;
    ClassValues* pv = &v;
    eng::Runtime* r = &rt();
    socialService(rt()).authenticate([pv, r](bool ok) {
        if (!ok) return;
        pv->gameCenterState = kSignedIn;
        // Mission progress whose report failed in an earlier launch goes now.
        reportMissionAchievements(*r);
    });
}

void KvTopList::update() {
    ClassValues& v = values();
    if (v.gameCenterState == kSignedIn) {
        v.gameCenterState = kReporting;
        reportScore();
    } else if (v.gameCenterState == kReported) {
        v.gameCenterState = kDone;
    }
    // The notice stays long enough to be read; the leaderboard opens after it.
    if (enwar == 2 && --noticeLeft <= 0) {
        if (eng::GameObject* war = notice()) war->setActive(false);
        enwar = 0;
        socialService(rt()).showLeaderboard(kvboard);
    }
}

void KvTopList::reportScore() {
    const int score = rt().store().getInt("record");
    ClassValues* pv = &values();
    eng::CompRef<KvTopList> self{eng::ObjRef(&object())};
    socialService(rt()).reportScore(kvboard, score, [pv, self, score](bool ok) {
        if (!ok) return;  // stays at 3: the record is reported again in a later process
        pv->gameCenterState = kReported;
        if (KvTopList* me = self.get()) me->reported(score);
    });
}

void KvTopList::reported(int score) {
    if (score >= kNoticeScore && rt().store().getInt("scrwrnng") == 0) {
        rt().store().setInt("scrwrnng", 1);
        if (eng::GameObject* war = notice()) war->setActive(true);
        enwar = 2;
        noticeLeft = kNoticeFrames;
        return;
    }
    socialService(rt()).showLeaderboard(kvboard);
}

}  // namespace game
