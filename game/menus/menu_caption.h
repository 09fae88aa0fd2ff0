#pragma once
// A caption of the home scene: whenever its object is shown it writes its
// text (the row `txt` of the table `table`: "home" for the home texts,
// game/menus/menus_texts.h, "shop" for the shop page's, shop_texts.h,
// "options" for the options page's links, options_texts.h) in the
// player's language into its own Text. An unknown table or row stops the boot.
#include <string>

#include "engine/core/class_info.h"
#include "game/core/language.h"

namespace game {

class MenuCaption : public eng::ComponentOf<MenuCaption> {
public:
    static constexpr const char* kClassName = "MenuCaption";
    static void describe(eng::ClassBuilder<MenuCaption>& b);

    std::string table = "home";
    std::string txt;

    void onEnable() override;
    bool validateData(eng::Runtime& rt, std::string& error) const;

private:
    const Localized* row() const;
};

}  // namespace game
