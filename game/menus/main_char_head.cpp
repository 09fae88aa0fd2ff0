/*
 * Chooses which gesture a rider model plays between idle loops and swaps its two outfits. EndIdle
 * advances a counter at each call and starts a gesture at certain counts, while HandleForSelect
 * restarts that counter and uses hndforslct to make the next EndIdle pass without counting.
 */
#include "game/menus/main_char_head.h"

#include "engine/anim/animator.h"
#include "game/runflow/panels.h"

namespace game {

void MainCharHead::describe(eng::ClassBuilder<MainCharHead>& b) {
    b.field("fclothe", &MainCharHead::fclothe);
    b.field("sclothe", &MainCharHead::sclothe);
    b.field("idleCount", &MainCharHead::idleCount);
    b.field("hndforslct", &MainCharHead::hndforslct);
    b.field("clotheType", &MainCharHead::clotheType);
    b.message<&MainCharHead::EndIdle>("EndIdle");
    b.message<&MainCharHead::HandleForSelect>("HandleForSelect");
    b.message<&MainCharHead::WearFirstClothe>("WearFirstClothe");
    b.message<&MainCharHead::WearSecondClothe>("WearSecondClothe");
    b.message<&MainCharHead::EndLeft>("EndLeft");
    b.message<&MainCharHead::EndRight>("EndRight");
    b.message<&MainCharHead::EndHandle>("EndHandle");
}

void MainCharHead::play(const char* state) { panels::play(&object(), eng::Name(state)); }

// Every round of idle loops: a glance left, a wave, a glance right.
void MainCharHead::EndIdle() {
    if (hndforslct == 2) {
        hndforslct = 0;
        return;
    }
    // Counts 1, 2 and 4 start a gesture; 0, 3, 5 and 6 let the loop go on. After the call at 6 the
    // counter reaches 7, passes kLoopsPerRound and returns to 0.
    const int n = idleCount;
    idleCount = n + 1;
    if (n == 1) play("lftf");
    else if (n == 2) play("hand");
    else if (n == 4) play("rhtf");
    if (idleCount > kLoopsPerRound) idleCount = 0;
}

void MainCharHead::HandleForSelect() {
    const auto* a = object().get<eng::Animator>();
    // Only the idle loop may be interrupted, so a request during a gesture is dropped.
    if (!a || !a->inState("move")) return;
    idleCount = 0;
    hndforslct = 2;
    play("hand");
}

// Without second parts it returns early, so the first outfit is not hidden with nothing to replace
// it.
void MainCharHead::WearSecondClothe() {
    if (sclothe.empty() || clotheType == 1) return;
    // Hiding comes first, so a part listed in both outfits ends up shown.
    for (const eng::ObjRef& p : fclothe) panels::hide(p.get());
    for (const eng::ObjRef& p : sclothe) panels::show(p.get());
    clotheType = 1;
}

void MainCharHead::WearFirstClothe() {
    // clotheType starts at 0, so this does nothing until the second outfit has been worn.
    if (fclothe.empty() || clotheType == 0) return;
    for (const eng::ObjRef& p : sclothe) panels::hide(p.get());
    for (const eng::ObjRef& p : fclothe) panels::show(p.get());
    clotheType = 0;
}

}  // namespace game
