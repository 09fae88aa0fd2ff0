/*
 * Shows the stored multiplier level as digits and raises it by one. MpUpping must come before
 * MpUpped: it stores the new level, and the message EnableGoldCntr that MpUpped sends from the
 * root makes FinalCnvsManager read that level for its next bar.
 */
#include "game/runflow/end_mp_header.h"

#include "engine/runtime.h"
#include "game/runflow/multiplier_digits.h"
#include "game/runflow/multiplier_levels.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void EndMpHeader::describe(eng::ClassBuilder<EndMpHeader>& b) {
    b.field("nmbrs", &EndMpHeader::nmbrs);
    b.field("sfx", &EndMpHeader::sfx);
    b.field("clp", &EndMpHeader::clp);
    b.message<&EndMpHeader::SetMpText>("SetMpText");
    b.message<&EndMpHeader::MpUpping>("MpUpping");
    b.message<&EndMpHeader::MpUpped>("MpUpped");
}

void EndMpHeader::start() {
    imp = rt().store().getInt("scrmltp");
    SetMpText();
}

void EndMpHeader::SetMpText() { drawMultiplierDigits(object(), imp, nmbrs, {{-80, -20}, {-154, -32}, {-240, -46}}); }

void EndMpHeader::MpUpping() {
    // Comparing before adding keeps the level at the top once reached, and a huge stored value
    // cannot overflow.
    imp = imp >= kTopMultiplierLevel - 1 ? kTopMultiplierLevel : imp + 1;
    rt().store().setInt("scrmltp", imp);
    SetMpText();
    if (eng::AudioSource* s = sfx.get(); s && !clp.empty()) s->playOneShot(clp);
    eng::GameObject* box = object().parent();
    panels::show(box ? box->child("burst") : nullptr);
}

void EndMpHeader::MpUpped() { eng::send(object().root(), "EnableGoldCntr"_n); }

}  // namespace game
