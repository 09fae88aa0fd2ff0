#pragma once
// A caption: whenever its object is shown it writes the text of the key
// `txt` (data/texts, "home.play") in the player's language into its own
// Text, and again at once when the player picks another language
// (LanguageChanged, sent to every shown object). A key the texts lack stops
// the boot.
#include <string>

#include "engine/core/class_info.h"

namespace game {

class MenuCaption : public eng::ComponentOf<MenuCaption> {
public:
    static constexpr const char* kClassName = "MenuCaption";
    static void describe(eng::ClassBuilder<MenuCaption>& b);

    std::string txt;  // the text's key

    void awake() override;
    void onEnable() override;
    void LanguageChanged();
    bool validateData(eng::Runtime& rt, std::string& error) const;

private:
    void write();
    int row_ = -1;  // the key's row in the loaded texts
};

}  // namespace game
