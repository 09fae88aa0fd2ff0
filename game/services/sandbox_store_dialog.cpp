#include "game/services/sandbox_store_dialog.h"

#include "engine/runtime.h"
#include "game/services/store_service.h"
#include "platform/sandbox_store.h"

namespace game {

void SandboxStoreDialog::describe(eng::ClassBuilder<SandboxStoreDialog>& b) {
    b.field("panel", &SandboxStoreDialog::panel);
    b.field("question", &SandboxStoreDialog::question);
    b.message<&SandboxStoreDialog::ApprovePurchase>("ApprovePurchase");
    b.message<&SandboxStoreDialog::CancelPurchase>("CancelPurchase");
}

void SandboxStoreDialog::update() {
    plat::SandboxStore* store = sandboxStore(rt());
    const bool open = store && store->dialog().has_value();
    eng::GameObject* p = panel.get();
    if (!p || open == shown_) return;
    shown_ = open;
    p->setActive(open);
    if (open)
        if (eng::Text* t = question.get()) t->text = store->dialog()->question();
}

void SandboxStoreDialog::ApprovePurchase() {
    if (plat::SandboxStore* store = sandboxStore(rt())) store->approve();
}

void SandboxStoreDialog::CancelPurchase() {
    if (plat::SandboxStore* store = sandboxStore(rt())) store->cancel();
}

}  // namespace game
