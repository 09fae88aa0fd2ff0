#pragma once
// A caption of the home scene: whenever its object is shown it writes its
// text (the row `txt` of the home texts, game/menus/menus_texts.h) in the
// player's language into its own Text. An unknown row stops the boot.
#include <string>

#include "engine/core/class_info.h"

namespace game {

class MenuCaption : public eng::ComponentOf<MenuCaption> {
public:
    static constexpr const char* kClassName = "MenuCaption";
    static void describe(eng::ClassBuilder<MenuCaption>& b);

    std::string txt;

    void onEnable() override;
    bool validateData(eng::Runtime& rt, std::string& error) const;
};

}  // namespace game
