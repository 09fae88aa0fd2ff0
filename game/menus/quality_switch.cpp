/*
 * Steps the stored quality choice through its three values and redraws the label and the choice's
 * name. The component keeps no copy, so the texts are written from the store after each press.
 */
#include "game/menus/quality_switch.h"

#include "engine/runtime.h"
#include "game/core/text_catalogue.h"
#include "game/menus/quality_texts.h"
#include "game/runflow/panels.h"

namespace game {

namespace {

constexpr int kChoices = 3;

// The stored choice as the rule reads it: anything but 1 or 2 is auto.
int storedChoice(const eng::KeyValueStore& store) {
    const int q = store.getInt("qlty");
    return q == 1 || q == 2 ? q : 0;
}

}  // namespace

void QualitySwitch::describe(eng::ClassBuilder<QualitySwitch>& b) {
    b.message<&QualitySwitch::PressedQuality>("PressedQuality");
}

void QualitySwitch::PressedQuality() {
    // Goes 0, 1, 2 and back to 0; a stored 7 counts as 0, so the press stores 1.
    rt().store().setInt("qlty", (storedChoice(rt().store()) + 1) % kChoices);
    writeTexts();
}

void QualitySwitch::writeTexts() {
    panels::setText(object().child("txt"), gameText(rt(), texts::kQualityLabel));
    panels::setText(object().child("in"), gameText(rt(), *texts::kQualityChoices[storedChoice(rt().store())]));
}

}  // namespace game
