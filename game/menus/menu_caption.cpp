#include "game/menus/menu_caption.h"

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/menus/menus_texts.h"
#include "game/menus/options_texts.h"
#include "game/menus/shop_texts.h"
#include "game/runflow/panels.h"

namespace game {

void MenuCaption::describe(eng::ClassBuilder<MenuCaption>& b) {
    b.field("table", &MenuCaption::table);
    b.field("txt", &MenuCaption::txt);
    b.validate<&MenuCaption::validateData>();
}

const Localized* MenuCaption::row() const {
    if (table == "home") return texts::homeCaption(txt);
    if (table == "shop") return texts::shopCaption(txt);
    if (table == "options") return texts::optionsCaption(txt);
    return nullptr;
}

void MenuCaption::onEnable() {
    if (const Localized* r = row()) panels::setText(&object(), pick(*r, currentLanguage(rt().store())));
}

bool MenuCaption::validateData(eng::Runtime&, std::string& error) const {
    if (!object().get<eng::Text>()) {
        error = "MenuCaption needs a Text on its object";
        return false;
    }
    if (table != "home" && table != "shop" && table != "options") {
        error = "MenuCaption: table is home, shop or options, not '" + table + "'";
        return false;
    }
    if (row()) return true;
    error = "MenuCaption: no " + table + " text named '" + txt + "'";
    return false;
}

}  // namespace game
