#pragma once
// The word collection page ("page1" of the daily pages): the word of the day
// with its collected letters in orange, and five gift slots "d0".."d4". A
// completed word opens the next slot: 1,000, 2,000, 5,000 and 10,000 coins,
// then pizza (2,500, 1,500, 1,000, then 500 by the rows completed). Opening
// the page moves the word on when the calendar day changed.
//
//   hint          what the page is about
//   wb/0..6       the letters of the word
//   d0..d4        the slots (daily_slots.h)
//   coinFx        the sparkle on the open slot; collec the coin burst of a take
//   bigGift       the star of light behind the pizza slot, shown as the page opens
//
// Its clips: opening (EnablePage, PlayTwinkle, OpenButtons), coming in by
// its tab (AutoPage, OpenButtons). Sounds: clp [0] the page, [1] a tab,
// [2] a take; `hfx` is a second source, so the slots' chime does not cut
// the page's.
// With the testers' keys on (game/core/developer_keys.h), T completes the
// word at once.
#include <array>
#include <string>

#include "engine/core/class_info.h"
#include "game/progression/daily/gift_page_parts.h"

namespace game {

class WordCollectPage : public eng::ComponentOf<WordCollectPage> {
public:
    static constexpr const char* kClassName = "WordCollectPage";
    static void describe(eng::ClassBuilder<WordCollectPage>& b);

    daily::GiftPageParts parts;  // downbar, bigGift, sfx, hfx, clp, dimges, coinFx, collec, gemFx
    int dayLimit = 5;
    int useword = 0;
    int wocnt = 0;
    std::string itemName;
    std::array<int, 6> days{};
    int dayId = -1;
    std::string activeName;
    std::array<int, 5> daygifts{};

    void EnablePage();
    void AutoPage();
    void PlayTwinkle();
    void OpenButtons();
    void PressedButton(const std::string& name);
    void ItemEnabled(const std::string& name);
    void PlayMpSfx(int clip);
    // With the testers' keys on, T while the page shows completes the word.
    void update() override;

    // The x of each letter of a word of 4..7 letters (other lengths: nothing).
    static const std::vector<float>* letterLayout(int letters);

private:
    void refresh();
    void drawWord();
    void setBadge(bool on);
};

}  // namespace game
