#pragma once
// What the window shows while the sandbox store waits for an answer: the
// question ("Buy 25,000 coins for 0.99 (sandbox)?") with Buy and Cancel.
// With a real store it stays hidden; nothing is granted until the store
// says the purchase went through.
#include "engine/core/class_info.h"
#include "engine/ui/ui_elements.h"

namespace game {

class SandboxStoreDialog : public eng::ComponentOf<SandboxStoreDialog> {
public:
    static constexpr const char* kClassName = "SandboxStoreDialog";
    static void describe(eng::ClassBuilder<SandboxStoreDialog>& b);

    eng::ObjRef panel;                  // the dialog's canvas object
    eng::CompRef<eng::Text> question;

    void update() override;
    void ApprovePurchase();
    void CancelPurchase();
    void LanguageChanged();

private:
    void writeQuestion();
    bool shown_ = false;
};

}  // namespace game
