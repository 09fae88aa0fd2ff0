/*
 * The key is looked up once, in awake, and each write combines the kept row with the language the
 * store holds at that moment, which is why LanguageChanged needs no argument.
 */
#include "game/menus/menu_caption.h"

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/text_catalogue.h"
#include "game/runflow/panels.h"

namespace game {

void MenuCaption::describe(eng::ClassBuilder<MenuCaption>& b) {
    b.field("txt", &MenuCaption::txt);
    b.message<&MenuCaption::LanguageChanged>("LanguageChanged");
    b.validate<&MenuCaption::validateData>();
}

// Changing txt after this has no effect on the caption.
void MenuCaption::awake() { row_ = gameTexts(rt()).row(txt); }

void MenuCaption::onEnable() { write(); }

void MenuCaption::LanguageChanged() { write(); }

void MenuCaption::write() {
    const TextCatalogue& t = gameTexts(rt());
    // A row of -1 leaves the Text as it is.
    if (row_ >= 0) panels::setText(&object(), t.text(row_, t.current(rt().store())));
}

// Checks the Text first, then the key, and reports only the first problem found.
bool MenuCaption::validateData(eng::Runtime& rt, std::string& error) const {
    if (!object().get<eng::Text>()) {
        error = "MenuCaption needs a Text on its object";
        return false;
    }
    if (gameTexts(rt).row(txt) >= 0) return true;
    error = "MenuCaption: no text '" + txt + "' in data/texts/" + TextCatalogue::kTemplateFile;
    return false;
}

}  // namespace game
