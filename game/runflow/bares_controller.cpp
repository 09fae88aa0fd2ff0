/*
 * Runs timed boosters either in one of two slots or on a plain seconds counter, and reports their
 * end through endBooster to the main camera and to booster. show picks the slot and writes the
 * booster's code into both the slot's tag and live_; the end of a bar comes in as FirstEnded or
 * SecondEnded, while unbarred_ is counted down in update. ClearBars stops both kinds but only
 * marks them in cleared_, so EndCleared has to follow for their ends to be reported. Booster
 * codes, not Kind values, index unbarred_ and cleared_.
 */
#include "game/runflow/bares_controller.h"

#include <array>
#include <charconv>

#include "engine/anim/animator_controller.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

namespace {

struct BoosterInfo {
    int icon;               // index into imges (-1: never shown in a bar)
    int code;               // the booster's code, kept in its slot's tag
    const char* levelKey;   // its upgrade level in the profile
    int ClassValues::*counter;  // achievements: bars shown; null for none
    std::array<float, 5> speeds;  // by level 1..5
};

// Rows are looked up by Kind, so their order must follow the enum: magnet, double coins, double
// score, acrobat, shield.
const BoosterInfo& infoOf(BaresController::Kind kind) {
    static const std::array<BoosterInfo, 5> kInfo = {{
        {0, 1, "e1", &ClassValues::magCount, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
        {2, 4, "e4", &ClassValues::gmpCount, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
        {1, 5, "e5", &ClassValues::smpCount, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
        {3, 6, "e7", nullptr, {0.84f, 0.72f, 0.6f, 0.5f, 0.4f}},
        {-1, 2, "e2", nullptr, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
    }};
    return kInfo[static_cast<std::size_t>(kind)];
}

eng::Animator* animatorOf(eng::GameObject* o) { return o ? o->get<eng::Animator>() : nullptr; }

bool shown(const eng::GameObject* o) { return o && o->activeSelf(); }

// from_chars leaves code untouched when the tag does not start with a number, so such a tag gives
// 0.
int tagCode(const std::string& tag) {
    int code = 0;
    std::from_chars(tag.data(), tag.data() + tag.size(), code);
    return code;
}

}  // namespace

void BaresController::describe(eng::ClassBuilder<BaresController>& b) {
    b.field("imges", &BaresController::imges);
    b.field("meAnim", &BaresController::meAnim);
    b.field("achcmp", &BaresController::achcmp);
    b.field("booster", &BaresController::booster);
    b.message<&BaresController::SetBooster>("SetBooster");
    b.message<&BaresController::ShowMagnet>("ShowMagnet");
    b.message<&BaresController::ShowGouble>("ShowGouble");
    b.message<&BaresController::ShowSouble>("ShowSouble");
    b.message<&BaresController::ShowAcrobat>("ShowAcrobat");
    b.message<&BaresController::ShowShield>("ShowShield");
    b.message<&BaresController::ShowClock>("ShowClock");
    b.message<&BaresController::EnergyFilled>("EnergyFilled");
    b.message<&BaresController::FirstEnded>("FirstEnded");
    b.message<&BaresController::SecondEnded>("SecondEnded");
    b.message<&BaresController::FirstGone>("FirstGone");
    b.message<&BaresController::SecondGone>("SecondGone");
    b.message<&BaresController::ClearBars>("ClearBars");
    b.message<&BaresController::ByDest>("ByDest");
    b.message<&BaresController::EndCleared>("EndCleared");
}

ClassValues& BaresController::values() const { return rt().context<ClassValues>(); }

float BaresController::barSpeed(Kind kind, int level) {
    if (level < 1 || level > 5) return 1;
    return infoOf(kind).speeds[static_cast<std::size_t>(level - 1)];
}

eng::GameObject* BaresController::slot(int id) const {
    if (id == kFirst) return object().child("0");
    if (id == kSecond) return object().child("1");
    return nullptr;
}

int* BaresController::idOf(Kind kind) {
    switch (kind) {
        case kMagnet: return &magnetId;
        case kDoubleCoins: return &goubleId;
        case kDoubleScore: return &soubleId;
        case kAcrobat: return &airacroId;
        default: return nullptr;  // the shield never takes a slot
    }
}

void BaresController::SetBooster(eng::GameObject* rider) { booster = eng::ObjRef(rider); }

void BaresController::ShowMagnet() { show(kMagnet); }
void BaresController::ShowGouble() { show(kDoubleCoins); }
void BaresController::ShowSouble() { show(kDoubleScore); }
void BaresController::ShowAcrobat() { show(kAcrobat); }

// With both slots free the bar takes slot 1 and the container plays once; with slot 1 taken it
// goes to slot 2 with frstup, and with only slot 2 taken it goes to slot 1 with scndup.
void BaresController::show(Kind kind) {
    eng::GameObject* first = slot(kFirst);
    eng::GameObject* second = slot(kSecond);
    // Two bars at most: a third booster runs without one.
    if (shown(first) && shown(second)) {
        startUnbarred(kind);
        return;
    }
    const BoosterInfo& info = infoOf(kind);
    if (info.counter) ++(values().*info.counter);

    int id = kFirst;
    eng::Name state = "once"_n;
    if (shown(first)) {
        id = kSecond;
        state = "frstup"_n;
    } else if (shown(second)) {
        state = "scndup"_n;
    }
    eng::GameObject* s = slot(id);
    int* idField = idOf(kind);
    if (!s || !idField) return;
    if (eng::GameObject* icon = s->find("0/icon"))
        if (auto* image = icon->get<eng::Image>(); image && info.icon < static_cast<int>(imges.size()))
            image->sprite = imges[static_cast<std::size_t>(info.icon)];
    s->setTag(std::to_string(info.code));
    s->setActive(true);
    // Slot ids count from 1, live_ from 0. It says what the bar is timing now, which the id fields
    // cannot: magnetId, for one, stays set after its bar has ended.
    live_[static_cast<std::size_t>(id - 1)] = info.code;
    *idField = id;
    if (eng::Animator* a = meAnim.get()) a->play(state);

    // A slot shown again starts its clips over, as a fresh one would.
    if (eng::Animator* a = animatorOf(s)) a->play("come"_n);
    playFill(id, "run"_n);
    if (eng::Animator* fill = animatorOf(s->find("bar/in")))
        fill->speed = barSpeed(kind, rt().store().getInt(info.levelKey));

    if (kind != kAcrobat && values().barState == 1)
        if (eng::Animator* a = animatorOf(achcmp.get())) a->play("none"_n);
}

void BaresController::playFill(int id, eng::Name state) {
    eng::GameObject* s = slot(id);
    if (eng::Animator* fill = animatorOf(s ? s->find("bar/in") : nullptr)) fill->play(state);
}

void BaresController::ShowShield() { startUnbarred(kShield); }

// Reads the clip length from slot 1 whatever the kind, and takes 10 seconds if it cannot be found.
// With that length a level 3 shield runs 10 / 0.7, about 14.3 seconds; with a level outside 1 to 5
// the speed is 1 and it runs 10.
float BaresController::duration(Kind kind) {
    // As long as the bar would last: its fill clip at the level's speed.
    float base = 10;
    const eng::GameObject* s = slot(kFirst);
    if (const eng::Animator* fill = animatorOf(s ? s->find("bar/in") : nullptr))
        if (const eng::AnimatorController* data = fill->controllerData())
            if (const eng::AnimState* run = data->state("run"_n)) base = run->length;
    return base / barSpeed(kind, rt().store().getInt(infoOf(kind).levelKey));
}

// Sets the time rather than adding to it, so a repeat starts the booster over at full length.
void BaresController::startUnbarred(Kind kind) {
    unbarred_[static_cast<std::size_t>(infoOf(kind).code)] = duration(kind);
}

float BaresController::timeLeft(int code) const {
    return code >= 0 && code < static_cast<int>(kCodes) ? static_cast<float>(unbarred_[static_cast<std::size_t>(code)]) : 0;
}

// The codes taken here differ from the booster codes in one case: acrobat arrives as 7 but is kept
// as 6, so the lookups below go through infoOf. A booster running without a bar gets its full time
// again; one with a live bar has the fill clip silly played instead.
void BaresController::EnergyFilled(int code) {
    Kind kind = kMagnet;
    switch (code) {
        case 1: kind = kMagnet; break;
        case 2: kind = kShield; break;
        case 4: kind = kDoubleCoins; break;
        case 5: kind = kDoubleScore; break;
        case 7: kind = kAcrobat; break;
        default: return;
    }
    const int booster = infoOf(kind).code;
    if (unbarred_[static_cast<std::size_t>(booster)] > 0) {
        startUnbarred(kind);
        return;
    }
    // Only the bar still timing this booster fills up (an id is kept after
    // its bar has gone).
    const int* idField = idOf(kind);
    const int id = idField ? *idField : 0;
    if ((id == kFirst || id == kSecond) && live_[static_cast<std::size_t>(id - 1)] == booster)
        playFill(id, "silly"_n);
}

// A second summed frame by frame falls a hair short of a whole second.
constexpr double kTimeSlack = 1e-6;

void BaresController::update() {
    const double dt = rt().clock.deltaTime();
    // A frame without elapsed time leaves the counters alone.
    if (dt <= 0) return;
    for (std::size_t code = 0; code < kCodes; ++code) {
        double& left = unbarred_[code];
        if (left <= 0) continue;
        left -= dt;
        if (left > kTimeSlack) continue;
        // Zeroed before the messages go out, so a booster started again in answer to them keeps
        // its new time.
        left = 0;
        endBooster(static_cast<int>(code));
    }
}

void BaresController::endBooster(int code) {
    eng::send(rt().mainCamera(), "FiniBar"_n, code);
    eng::send(booster, "BoostEnded"_n, code);
}

void BaresController::FirstEnded() { barEnded(kFirst); }
void BaresController::SecondEnded() { barEnded(kSecond); }

// The code comes from the slot's tag. Zeroing live_ keeps a later EnergyFilled from refilling a
// bar that is on its way out.
void BaresController::barEnded(int id) {
    eng::GameObject* s = slot(id);
    if (!s) return;
    if (eng::Animator* a = animatorOf(s)) a->play("go"_n);
    const int code = tagCode(s->tag());
    live_[static_cast<std::size_t>(id - 1)] = 0;
    endBooster(code);
    if (eng::Animator* a = meAnim.get()) {
        stateInfo = a->currentState();
        if (stateInfo == "note"_n || stateInfo == "once"_n) eng::send(achcmp, "CheckWaitInfo"_n);
    }
    // If double coins held this slot, gmp is reset and goubleId with it, so a slotGone that
    // follows for the same bar finds no match and does nothing.
    if (goubleId == id) {
        goubleId = 0;
        values().gmp = 0;
    }
}

void BaresController::FirstGone() { slotGone(kFirst); }
void BaresController::SecondGone() { slotGone(kSecond); }

void BaresController::slotGone(int id) {
    if (values().gmp == 2 && goubleId == id) {
        goubleId = 0;
        values().gmp = 0;
    }
}

// Both bars go at once and every booster stops where it is; they end when
// the run goes on (EndCleared), not while it is halted (ending a shield then
// would let the score count during a pause).
void BaresController::ClearBars() {
    for (int id : {kFirst, kSecond})
        if (eng::GameObject* s = slot(id); shown(s)) s->setActive(false);
    // A bar that has already run out holds 0 here and is not marked, so its end is not reported a
    // second time.
    for (int& code : live_) {
        if (code > 0 && code < static_cast<int>(kCodes)) cleared_[static_cast<std::size_t>(code)] = true;
        code = 0;
    }
    for (std::size_t code = 0; code < kCodes; ++code) {
        if (unbarred_[code] <= 0) continue;
        unbarred_[code] = 0;
        cleared_[code] = true;
    }
    if (values().gmp == 2) values().gmp = 0;
}

// Each mark is dropped before its end is sent, so a second call reports nothing. A code cleared
// both from a bar and from a counter has a single mark and so ends once.
void BaresController::EndCleared() {
    for (std::size_t code = 0; code < kCodes; ++code) {
        if (!cleared_[code]) continue;
        cleared_[code] = false;
        endBooster(static_cast<int>(code));
    }
}

void BaresController::ByDest() { ClearBars(); }

}  // namespace game
