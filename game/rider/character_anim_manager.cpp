/*
 * Drives two animators together: the scooter model's own and that of the character built in awake.
 * SetChAnim looks up some codes in kTable by the model's current state and handles the rest in a
 * plain switch; the outcome is a state played on one or both animators, a trigger, or a message to
 * the volume or the holder. Two moves finish later: CheckPown plays a win held back in
 * winOnLanding, and stopRoutine_ holds a delayed stop that EnableMotoAnim has to cancel.
 */
#include "game/rider/character_anim_manager.h"

#include <array>
#include <string>

#include "engine/physics/volume.h"
#include "engine/runtime.h"
#include "engine/scene3d/shape.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

namespace {

// What the model is doing when a code arrives.
enum Group { R, A, B, C, D, E, F, G, H, J, K, L, kGroupCount };

// States share a group when they answer the codes alike. "jump", "jmpo", "high", "hghp" and "hall"
// are all J, whose row is empty, so a scooter in the air ignores the table's codes.
Group groupOf(eng::Name state) {
    static const std::array<std::pair<eng::Name, Group>, 15> kStates{{
        {"right"_n, A}, {"rghtp"_n, B}, {"tright"_n, C}, {"left"_n, D}, {"lftp"_n, E},
        {"tleft"_n, F}, {"down"_n, G},  {"dwnp"_n, H},   {"jump"_n, J}, {"jmpo"_n, J},
        {"high"_n, J},  {"hghp"_n, J},  {"hall"_n, J},   {"jmpp"_n, K}, {"busfall"_n, L},
    }};
    for (const auto& [name, group] : kStates)
        if (name == state) return group;
    return R;  // riding straight, or any state not listed
}

enum class Who { Nobody, Own, Both, Character };
enum class Then { Nothing, Jump, Duck, Ball };

// SetChAnim plays `state` first, on the animators `who` names, and then carries out `then`. A null
// state plays nothing.
struct Cell {
    Who who = Who::Nobody;
    const char* state = nullptr;
    Then then = Then::Nothing;
};

constexpr Cell none{};
constexpr Cell both(const char* s) { return {Who::Both, s, Then::Nothing}; }
constexpr Cell own(const char* s) { return {Who::Own, s, Then::Nothing}; }
// No state is given because jump() plays "jump" itself.
constexpr Cell jumps{Who::Nobody, nullptr, Then::Jump};       // both play "jump", SetJump
constexpr Cell ducks{Who::Nobody, nullptr, Then::Duck};       // SetDown only
constexpr Cell bothDuck{Who::Both, "down", Then::Duck};       // both play "down", SetDown
constexpr Cell riderDuck{Who::Character, "down", Then::Duck}; // the character plays "down", SetDown
constexpr Cell ball{Who::Nobody, nullptr, Then::Ball};        // the trigger "Ball" on both
constexpr Cell fall = both("busfall");

// The codes that depend on the model's state: one row per group, one column
// per code.
enum Column { kCodeLeft, kCodeRight, kCodeJump, kCodeDuck, kCodeFall, kColumnCount };

// Rows must keep the order of Group and columns that of Column, since SetChAnim indexes by the
// enum values. For example, code -1 in state "right" (row A) plays "tright" on the model alone,
// while in "rghtp" (row B) it plays "tright" on both.
constexpr std::array<std::array<Cell, kColumnCount>, kGroupCount> kTable{{
    //        1              -1              2      -2         70
    /* R */ {{both("left"),  both("right"),  jumps, bothDuck,  ball}},
    /* A */ {{both("left"),  own("tright"),  jumps, ducks,     none}},
    /* B */ {{both("left"),  both("tright"), jumps, riderDuck, fall}},
    /* C */ {{both("left"),  both("tright"), jumps, riderDuck, none}},
    /* D */ {{own("tleft"),  both("right"),  jumps, ducks,     none}},
    /* E */ {{both("tleft"), both("right"),  jumps, riderDuck, fall}},
    /* F */ {{both("tleft"), both("right"),  jumps, riderDuck, none}},
    /* G */ {{own("left"),   own("right"),   jumps, none,      none}},
    /* H */ {{own("left"),   own("right"),   jumps, ducks,     fall}},
    /* J */ {{none,          none,           none,  none,      none}},
    /* K */ {{both("left"),  both("right"),  jumps, riderDuck, fall}},
    /* L */ {{both("left"),  both("right"),  jumps, riderDuck, none}},
}};

// The column of a code, or -1 for the codes that ignore the state.
int columnOf(int code) {
    switch (code) {
        case 1: return kCodeLeft;
        case -1: return kCodeRight;
        case 2: return kCodeJump;
        case -2: return kCodeDuck;
        case 70: return kCodeFall;
        default: return -1;
    }
}

}  // namespace

void CharacterAnimManager::describe(eng::ClassBuilder<CharacterAnimManager>& b) {
    b.field("mycll", &CharacterAnimManager::mycll);
    b.field("cern", &CharacterAnimManager::cern);
    b.field("tyrees", &CharacterAnimManager::tyrees);
    b.field("state", &CharacterAnimManager::state);
    b.message<&CharacterAnimManager::SetChAnim>("SetChAnim");
    b.message<&CharacterAnimManager::EnableMotoAnim>("EnableMotoAnim");
    b.message<&CharacterAnimManager::DisableMotoAnim>("DisableMotoAnim");
    b.message<&CharacterAnimManager::Crash>("Crash");
    b.message<&CharacterAnimManager::ClearForward>("ClearForward");
    b.message<&CharacterAnimManager::CheckPown>("CheckPown");
    b.message<&CharacterAnimManager::RunTyrees>("RunTyrees");
    b.message<&CharacterAnimManager::StartHigh>("StartHigh");
}

// The offset is local to the seat, the parent of the anchor. Ids not listed, 0 among them, get the
// default.
eng::Vec3 CharacterAnimManager::characterOffset(int id) {
    switch (id) {
        case 1: return {0, -3.9f, -3.0f};
        case 2: return {0, -4.6f, -3.4f};
        case 3: return {0, -3.84f, -3.2f};
        case 4: return {0, -4.4f, -2.8f};
        case 5:
        case 11: return {0, -4.0f, -3.4f};
        case 7: return {0, -4.5f, -3.4f};
        case 9: return {0, -4.4f, -3.3f};
        default: return {0, -4.8f, -3.4f};
    }
}

void CharacterAnimManager::awake() {
    anim = eng::ObjRef(&object());
    buildCharacter();
}

void CharacterAnimManager::buildCharacter() {
    const int id = rt().store().getInt("actcharid");
    eng::GameObject* proto = rt().resources.prefab("kvchrs/ch" + std::to_string(id));
    // A character id without a model of its own rides as the first character.
    if (!proto) proto = rt().resources.prefab("kvchrs/ch0");
    // The anchor only marks the place: the character becomes its sibling. Without a model or a
    // seat nothing is built and drgn stays empty, so later codes move the scooter alone.
    eng::GameObject* anchor = cern.get();
    eng::GameObject* seat = anchor ? anchor->parent() : nullptr;
    if (!proto || !seat) return;
    eng::GameObject* c = rt().world.instantiate(*proto, seat);
    c->setName("chr");
    c->setLocalPosition(characterOffset(id));
    c->setLocalEuler({0, 0, 0});
    c->setLocalScale({1.376f, 1.652f, 1.652f});
    drgn = eng::ObjRef(c);
}

// The result is kept in mycll. If "col" is not found the reference stays empty and the next call
// looks again.
eng::GameObject* CharacterAnimManager::collider() {
    // The model is built at run time, so the volume is found where the rider
    // keeps it: beside the model's holder, under the scooter object.
    if (!mycll) {
        eng::GameObject* scooter = object().grandparent();
        mycll = eng::ObjRef(scooter ? scooter->child("col") : nullptr);
    }
    return mycll.get();
}

void CharacterAnimManager::playOwn(eng::Name s) {
    if (eng::Animator* a = anim.get()) a->play(s);
}

void CharacterAnimManager::playBoth(eng::Name s) {
    playOwn(s);
    if (eng::Animator* d = drgn.get()) d->play(s);
}

// Reached only through a table cell, so the volume hears of a jump only when one starts: code 2 in
// the air sends nothing.
void CharacterAnimManager::jump() {
    playBoth("jump"_n);
    eng::send(collider(), "SetJump"_n);
}

void CharacterAnimManager::duck() { eng::send(collider(), "SetDown"_n); }

void CharacterAnimManager::SetChAnim(int code) {
    eng::Animator* own = anim.get();
    // Without its own animator there is no state to look up, so the code is dropped whole,
    // messages included.
    if (!own) return;
    if (const int column = columnOf(code); column >= 0) {
        // The state is read before anything new plays, so the group is that of the move being
        // interrupted.
        const Cell& cell = kTable[groupOf(own->currentState())][static_cast<std::size_t>(column)];
        if (cell.state) {
            const eng::Name s{cell.state};
            if (cell.who == Who::Both) playBoth(s);
            else if (cell.who == Who::Own) playOwn(s);
            else if (eng::Animator* d = drgn.get()) d->play(s);
        }
        // Code -2 while riding straight has played "down" on both by now, and SetDown follows
        // here.
        switch (cell.then) {
            case Then::Jump: jump(); break;
            case Then::Duck: duck(); break;
            case Then::Ball:
                own->setTrigger("Ball"_n);
                if (eng::Animator* d = drgn.get()) d->setTrigger("Ball"_n);
                break;
            case Then::Nothing: break;
        }
        return;
    }
    switch (code) {
        case 3:
        case 20: playBoth("high"_n); break;
        case 21: playBoth("hall"_n); break;
        case 7:
            // In the air the high jump runs on to its landing (CheckPown),
            // which brings the scooter down; the win pose follows there.
            if (eng::Animator* a = anim.get(); a && a->inState("high")) winOnLanding = 1;
            else playOwn("win"_n);
            // Both the state and the strip change at once, even when the pose waits for the
            // landing, so state 7 does not prove that "win" is playing.
            state = kWinState;
            eng::send(object().parent(), "SetStrip"_n, 7);
            break;
        // Codes 9 and 10 move the scooter only; the character keeps the state it is in.
        case 9: playOwn("jumpnor"_n); break;
        case 10: playOwn("fjump"_n); break;
        default: break;
    }
}

void CharacterAnimManager::setWheels(bool on) {
    for (const eng::ObjRef& w : tyrees)
        if (eng::GameObject* o = w.get())
            if (auto* a = o->get<eng::Animator>()) a->setEnabled(on);
}

void CharacterAnimManager::EnableMotoAnim() {
    // A stop still waiting would freeze the scooter again mid-ride.
    if (stopRoutine_) rt().routines.stop(stopRoutine_);
    // Zero means that no stop is waiting.
    stopRoutine_ = 0;
    if (eng::Animator* a = anim.get()) {
        if (!a->enabled()) a->setEnabled(true);
        a->play("run"_n);
    }
    // The character restarts only out of "crash"; any other state plays on, while the scooter is
    // put back to "run" regardless.
    if (eng::Animator* d = drgn.get(); d && d->inState("crash")) d->play("run"_n);
    setWheels(true);
}

// The wheels stop first and the scooter's animator 1.4 seconds later, so a clip that has just
// begun still gets that time. The character's animator is left running.
eng::Routine CharacterAnimManager::stopScooter() {
    setWheels(false);
    co_await eng::WaitSeconds{1.4f};
    // Cleared once the wait is over, so a later call does not try to stop a routine that has
    // already done its work.
    stopRoutine_ = 0;
    if (eng::Animator* a = anim.get(); a && a->enabled()) a->setEnabled(false);
}

// A second call replaces a stop that is still waiting, so the 1.4 seconds start over.
void CharacterAnimManager::DisableMotoAnim() {
    if (stopRoutine_) rt().routines.stop(stopRoutine_);
    stopRoutine_ = rt().routines.start(*this, stopScooter());
}

void CharacterAnimManager::ClearForward() { eng::send(collider(), "ClearForward"_n); }

void CharacterAnimManager::CheckPown() {
    eng::send(object().parent(), "CheckPown"_n);
    if (winOnLanding == 1) {
        // Reset so that the next landing does not play the win again.
        winOnLanding = 0;
        playOwn("win"_n);
    }
    if (eng::GameObject* sha = object().child("sha"))
        if (auto* shape = sha->get<eng::Shape>()) shape->setEnabled(true);
    if (eng::GameObject* c = collider())
        if (auto* v = c->get<eng::Volume>()) v->setEnabled(true);
}

void CharacterAnimManager::RunTyrees() {
    for (const eng::ObjRef& w : tyrees)
        if (eng::GameObject* o = w.get())
            if (auto* a = o->get<eng::Animator>()) a->play("bone"_n);
}

void CharacterAnimManager::StartHigh() {
    // vState 4 is the rocket ride, the one case that sends nothing.
    if (rt().context<ClassValues>().vState != 4) eng::send(object().parent(), "SetStrip"_n, 3);
}

void CharacterAnimManager::Crash() {
    // A finished stop leaves this animator disabled, so it is switched on before "crash" plays. A
    // stop still waiting is not cancelled here and disables it again when its time is up.
    if (eng::Animator* a = anim.get(); a && !a->enabled()) a->setEnabled(true);
    playBoth("crash"_n);
}

}  // namespace game
