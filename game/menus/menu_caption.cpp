#include "game/menus/menu_caption.h"

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/menus/menus_texts.h"
#include "game/runflow/panels.h"

namespace game {

void MenuCaption::describe(eng::ClassBuilder<MenuCaption>& b) {
    b.field("txt", &MenuCaption::txt);
    b.validate<&MenuCaption::validateData>();
}

void MenuCaption::onEnable() {
    if (const Localized* row = texts::homeCaption(txt)) panels::setText(&object(), pick(*row, currentLanguage(rt().store())));
}

bool MenuCaption::validateData(eng::Runtime&, std::string& error) const {
    if (!object().get<eng::Text>()) {
        error = "MenuCaption needs a Text on its object";
        return false;
    }
    if (texts::homeCaption(txt)) return true;
    error = "MenuCaption: no home text named '" + txt + "'";
    return false;
}

}  // namespace game
