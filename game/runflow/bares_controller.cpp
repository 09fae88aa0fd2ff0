#include "game/runflow/bares_controller.h"

#include <array>
#include <charconv>

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

namespace {

struct BoosterInfo {
    int icon;               // index into imges
    int code;               // the booster's code, kept in its slot's tag
    const char* levelKey;   // its upgrade level in the profile
    int ClassValues::*counter;  // achievements: bars shown; null for none
    std::array<float, 5> speeds;  // by level 1..5
};

const BoosterInfo& infoOf(BaresController::Kind kind) {
    static const std::array<BoosterInfo, 4> kInfo = {{
        {0, 1, "e1", &ClassValues::magCount, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
        {2, 4, "e4", &ClassValues::gmpCount, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
        {1, 5, "e5", &ClassValues::smpCount, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
        {3, 6, "e7", nullptr, {0.84f, 0.72f, 0.6f, 0.5f, 0.4f}},
    }};
    return kInfo[static_cast<std::size_t>(kind)];
}

eng::Animator* animatorOf(eng::GameObject* o) { return o ? o->get<eng::Animator>() : nullptr; }

bool shown(const eng::GameObject* o) { return o && o->activeSelf(); }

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

int& BaresController::idOf(Kind kind) {
    switch (kind) {
        case kMagnet: return magnetId;
        case kDoubleCoins: return goubleId;
        case kDoubleScore: return soubleId;
        default: return airacroId;
    }
}

void BaresController::SetBooster(eng::GameObject* rider) { booster = eng::ObjRef(rider); }

void BaresController::ShowMagnet() { show(kMagnet); }
void BaresController::ShowGouble() { show(kDoubleCoins); }
void BaresController::ShowSouble() { show(kDoubleScore); }
void BaresController::ShowAcrobat() { show(kAcrobat); }

void BaresController::show(Kind kind) {
    eng::GameObject* first = slot(kFirst);
    eng::GameObject* second = slot(kSecond);
    // Two bars at most: a third booster runs without one.
    if (shown(first) && shown(second)) return;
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
    if (!s) return;
    if (eng::GameObject* icon = s->find("0/icon"))
        if (auto* image = icon->get<eng::Image>(); image && info.icon < static_cast<int>(imges.size()))
            image->sprite = imges[static_cast<std::size_t>(info.icon)];
    s->setTag(std::to_string(info.code));
    s->setActive(true);
    idOf(kind) = id;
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

void BaresController::EnergyFilled(int code) {
    int id = 0;
    switch (code) {
        case 1: id = magnetId; break;
        case 4: id = goubleId; break;
        case 5: id = soubleId; break;
        case 7: id = airacroId; break;
        default: return;
    }
    if (id == kFirst || id == kSecond) playFill(id, "silly"_n);
}

void BaresController::FirstEnded() { barEnded(kFirst); }
void BaresController::SecondEnded() { barEnded(kSecond); }

void BaresController::barEnded(int id) {
    eng::GameObject* s = slot(id);
    if (!s) return;
    if (eng::Animator* a = animatorOf(s)) a->play("go"_n);
    const int code = tagCode(s->tag());
    eng::send(rt().mainCamera(), "FiniBar"_n, code);
    eng::send(booster, "BoostEnded"_n, code);
    if (eng::Animator* a = meAnim.get()) {
        stateInfo = a->currentState();
        if (stateInfo == "note"_n || stateInfo == "once"_n) eng::send(achcmp, "CheckWaitInfo"_n);
    }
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

// Both bars go at once; the boosters are not told (a pause or a crash ends them).
void BaresController::ClearBars() {
    for (int id : {kFirst, kSecond})
        if (eng::GameObject* s = slot(id); shown(s)) s->setActive(false);
    if (values().gmp == 2) values().gmp = 0;
}

void BaresController::ByDest() { ClearBars(); }

}  // namespace game
