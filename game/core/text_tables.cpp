/*
 * Gathers the game's texts into named tables so that tools can walk them all. The loose rows of
 * the options page, the language list and the classic home menu are first grouped into arrays
 * here; the other tables come ready from the screens' own headers.
 */
#include "game/core/text_tables.h"

#include "game/menus/menus_texts.h"
#include "game/menus/classic/classic_texts.h"
#include "game/menus/options_texts.h"
#include "game/menus/scooters/scooter_texts.h"
#include "game/menus/shop/shop_scene_texts.h"
#include "game/menus/shop_texts.h"
#include "game/runflow/runflow_texts.h"

namespace game::texts {
namespace {

// Unpacks the array of names into one row, so the language list can be walked like any other
// table. The indices are written out, so a new language needs its entry added here too.
inline constexpr Localized kLanguageNameRow = {kLanguageNames[0], kLanguageNames[1], kLanguageNames[2],
                                               kLanguageNames[3], kLanguageNames[4], kLanguageNames[5],
                                               kLanguageNames[6], kLanguageNames[7], kLanguageNames[8]};
inline constexpr Localized kOptionsPage[] = {kOptionsTitle, kOptionsMusic, kOptionsSound, kOptionsLanguage,
                                             kOptionsHome};
inline constexpr Localized kLanguageList[] = {kLanguagesTitle, kLanguagesBack, kLanguageNameRow};
inline constexpr Localized kClassicMenu[] = {kMenuScore, kMenuDailyTask, kMenuOptions};

}  // namespace

std::vector<TextTable> allTables() {
    // Built anew on each call. A table left out of this list is not reached by code that walks the
    // result.
    return {
        {"options page", kOptionsPage},
        {"language list", kLanguageList},
        {"options page links", kOptionsLinks},
        {"classic home menu", kClassicMenu},
        {"classic menu daily task", kClassicDailyTask},
        {"tap to play", kTapToPlayCaption},
        {"continue offer", kContinueOffer},
        {"mission pause panel", kMissionPause},
        {"home screen", kHomeScreen},
        {"home shop page", kShopPage},
        {"character page", kCharacterPage},
        {"scooter scene", kScooterScene},
        {"shop scene", kShopScene},
    };
}

}  // namespace game::texts
