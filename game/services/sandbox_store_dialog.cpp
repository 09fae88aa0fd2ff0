/*
 * Shows the sandbox store's pending purchase as a question and passes the player's answer back.
 * The store owns the dialog's state: update polls it and opens or closes the panel, while the two
 * buttons only call the store.
 */
#include "game/services/sandbox_store_dialog.h"

#include "engine/runtime.h"
#include "game/core/grouped_number.h"
#include "game/core/text_catalogue.h"
#include "game/core/text_placeholders.h"
#include "game/menus/shop/coin_packs.h"
#include "game/runflow/panels.h"
#include "game/services/sandbox_texts.h"
#include "game/services/store_service.h"
#include "platform/sandbox_store.h"

namespace game {

void SandboxStoreDialog::describe(eng::ClassBuilder<SandboxStoreDialog>& b) {
    b.field("panel", &SandboxStoreDialog::panel);
    b.field("question", &SandboxStoreDialog::question);
    b.message<&SandboxStoreDialog::ApprovePurchase>("ApprovePurchase");
    b.message<&SandboxStoreDialog::CancelPurchase>("CancelPurchase");
    b.message<&SandboxStoreDialog::LanguageChanged>("LanguageChanged");
}

void SandboxStoreDialog::update() {
    plat::SandboxStore* store = sandboxStore(rt());
    const bool open = store && store->dialog().has_value();
    eng::GameObject* p = panel.get();
    // Work is done only when the state flips. With no panel, shown_ is left as it was, so the
    // change is picked up once a panel exists.
    if (!p || open == shown_) return;
    shown_ = open;
    p->setActive(open);
    if (open) writeQuestion();
}

void SandboxStoreDialog::LanguageChanged() {
    // update writes the question only on opening, so an open dialog has to be rewritten here.
    if (shown_) writeQuestion();
}

// The pack's coins (and pizzas) and the store's price in the player's
// language; a product the game does not sell keeps the store's own words.
void SandboxStoreDialog::writeQuestion() {
    plat::SandboxStore* store = sandboxStore(rt());
    eng::Text* t = question.get();
    // The dialog is checked again because shown_ can lag behind: a language change may arrive
    // after the store has closed it but before update has noticed.
    if (!store || !store->dialog() || !t) return;
    const plat::StoreProduct& product = store->dialog()->product;
    const CoinPack* pack = packByProduct(product.id);
    if (!pack) {
        t->text = store->dialog()->question();
        return;
    }
    const std::string coins = groupedNumber(pack->coins), pizza = groupedNumber(pack->pizza);
    // Both texts get the same three placeholder values; only a pack with pizzas uses the bonus
    // wording.
    const TextKey& key = pack->pizza > 0 ? texts::kStoreQuestionBonus : texts::kStoreQuestion;
    panels::setText(&t->object(), fillPlaceholders(gameText(rt(), key),
                                                   {{"coins", coins}, {"pizza", pizza}, {"price", product.price}}));
}

void SandboxStoreDialog::ApprovePurchase() {
    // The panel is not touched here; update hides it once the store has no dialog.
    if (plat::SandboxStore* store = sandboxStore(rt())) store->approve();
}

void SandboxStoreDialog::CancelPurchase() {
    if (plat::SandboxStore* store = sandboxStore(rt())) store->cancel();
}

}  // namespace game
