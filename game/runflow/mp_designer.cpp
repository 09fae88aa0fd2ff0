/*
 * Reads the stored multiplier level and draws it with the pictures in nmbrs.
 */
#include "game/runflow/mp_designer.h"

#include "engine/runtime.h"
#include "game/runflow/multiplier_digits.h"

namespace game {

void MpDesigner::describe(eng::ClassBuilder<MpDesigner>& b) {
    b.field("nmbrs", &MpDesigner::nmbrs);
    b.message<&MpDesigner::SetMpText>("SetMpText");
}

void MpDesigner::SetMpText() {
    eng::KeyValueStore& store = rt().store();
    int level = store.getInt("scrmltp");
    // Only 0 counts as unset; a negative level stays stored and is drawn as 0.
    if (level == 0) {
        level = 1;
        store.setInt("scrmltp", 1);
    }
    drawMultiplierDigits(object(), level, nmbrs, {{-244, -14}, {-328, -25}, {-404, -44}});
}

}  // namespace game
