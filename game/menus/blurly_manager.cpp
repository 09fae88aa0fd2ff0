/*
 * Moves the home screen's carousel between its passes in step with the sliding clip. activePart is
 * the shared state: ChangeRightPart and ChangeLeftPart move it and swap the backdrops, then
 * EndRight draws the arrows, price panel and Play button from it. The change must therefore come
 * before EndRight, or the slide would end with the controls of the pass just left.
 */
#include "game/menus/blurly_manager.h"

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"
#include "game/runflow/panels.h"

namespace game {

void BlurlyManager::describe(eng::ClassBuilder<BlurlyManager>& b) {
    b.field("parts", &BlurlyManager::parts);
    b.field("arrows", &BlurlyManager::arrows);
    b.field("downer", &BlurlyManager::downer);
    b.field("rights", &BlurlyManager::rights);
    b.field("locked", &BlurlyManager::locked);
    b.field("play", &BlurlyManager::play);
    b.field("activePart", &BlurlyManager::activePart);
    b.message<&BlurlyManager::StartRight>("StartRight");
    b.message<&BlurlyManager::ChangeRightPart>("ChangeRightPart");
    b.message<&BlurlyManager::EndRight>("EndRight");
    // An empty step: the left clip opens with this call, so the name is registered all the same.
    b.message<&BlurlyManager::StartLeft>("StartLeft");
    b.message<&BlurlyManager::ChangeLeftPart>("ChangeLeftPart");
    b.message<&BlurlyManager::SetPriceContent>("SetPriceContent");
    b.message<&BlurlyManager::EnableArrows>("EnableArrows");
}

// Gives nullptr for an index outside parts, so activePart can be looked up without a check first.
eng::GameObject* BlurlyManager::partAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return nullptr;
    return parts[static_cast<std::size_t>(index)].get();
}

void BlurlyManager::StartRight() {
    panels::hide(downer.get());
    panels::hide(rights.get());
}

void BlurlyManager::ChangeRightPart() {
    panels::hide(partAt(activePart));
    panels::hide(locked.get());
    // The limit follows the list: with three parts, 1 + 1 = 2 is allowed and 2 + 1 = 3 is not.
    if (static_cast<std::size_t>(activePart + 1) < parts.size()) {
        ++activePart;
        panels::show(partAt(activePart));
    }
    SetPriceContent();
}

void BlurlyManager::ChangeLeftPart() {
    panels::hide(partAt(activePart));
    panels::hide(locked.get());
    // Going from 2 to 1 refills the panel with the texts of pass 1. Going from 1 to 0 leaves the
    // old texts in it, as the panel stays hidden on the open pass.
    if (activePart > 0) {
        --activePart;
        panels::show(partAt(activePart));
        SetPriceContent();
    }
}

// Ends a slide in either direction. The price panel, hidden when the part changed, comes back only
// here, after EnableArrows, and only on a locked pass.
void BlurlyManager::EndRight() {
    EnableArrows();
    object().setActive(false);
    if (passLocked()) panels::show(locked.get());
    showPlayLocked(passLocked());
}

// Changes only the looks of the Play button, in both directions, so coming back to pass 0 restores
// the white tint and the play icon.
void BlurlyManager::showPlayLocked(bool isLocked) {
    eng::GameObject* button = play.get();
    if (!button) return;
    if (auto* image = button->get<eng::Image>()) image->color = isLocked ? eng::Color{0.55f, 0.55f, 0.6f, 1} : eng::Color{1, 1, 1, 1};
    if (eng::GameObject* icon = button->child("icon"))
        if (auto* image = icon->get<eng::Image>()) image->sprite.path = isLocked ? "home/lockbody" : "textures/icons/play";
}

// The passes cannot be bought yet: their names and prices stay as they are in
// every language.
void BlurlyManager::SetPriceContent() {
    eng::GameObject* panel = locked.get();
    if (!panel) return;
    // The tag holds the pass's index as text. Pass 0 matches neither branch and leaves the panel
    // as it was.
    if (activePart == 1) {
        panels::setText(panel->find("lock/cap"), "KAVARO STATION");
        panels::setText(panel->find("price/cnt"), "15,000");
        panel->setTag("1");
    } else if (activePart == 2) {
        panels::setText(panel->find("lock/cap"), "HALLOWEEN TOWN");
        panels::setText(panel->find("price/cnt"), "25,000");
        panel->setTag("2");
        // Set on pass 2 only, in the values shared by the whole game; this class does not set it
        // back.
        rt().context<ClassValues>().pressedRh = 1;
    }
}

void BlurlyManager::EnableArrows() {
    eng::GameObject* left = arrows.size() > 0 ? arrows[0].get() : nullptr;
    eng::GameObject* right = arrows.size() > 1 ? arrows[1].get() : nullptr;
    // The ends of the row are written as 0 and 2, not taken from parts, so a further pass needs
    // its case here and in SetPriceContent.
    if (activePart == 2) {
        panels::show(left);
        panels::hide(right);
    } else if (activePart == 1) {
        panels::show(left);
        panels::show(right);
    } else if (activePart == 0) {
        panels::hide(left);
        panels::show(right);
        panels::hide(locked.get());
    }
    // The page buttons come back once the pictures stop, on every pass
    // (downer sits in the main menu, which a page may hide: its own switch
    // is what counts).
    if (eng::GameObject* d = downer.get(); d && !d->activeSelf()) {
        // StartRight hides these two together, so the state of downer answers for both.
        panels::show(downer.get());
        panels::show(rights.get());
    }
}

}  // namespace game
