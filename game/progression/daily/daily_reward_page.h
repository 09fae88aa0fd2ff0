#pragma once
// The seven-day calendar ("page2" of the daily pages): on each calendar day
// the next slot can be taken, days 1-6 in coins (1,000 ... 15,000), day 7 in
// pizza (2,500, 1,500, 1,000, then 500 by the cycles completed). Missed days
// never reset it; after day 7 it starts over on the next calendar day.
//
//   hint          what the page is about
//   d0..d6        the slots (daily_slots.h)
//   coinFx        the sparkle on the open slot; collec the coin burst of a take
//   bigGift       the star of light behind the pizza slot, shown as the page opens
//
// Its clips: opening (EnablePage, PlayMpSfx 0, OpenButtons), coming in by
// its tab (AutoPage, OpenButtons). Sounds: clp [0] the page, [1] a tab,
// [2] a take; `hfx` is a second source for the slots' chime.
#include <array>
#include <string>

#include "engine/core/class_info.h"
#include "game/progression/daily/gift_page_parts.h"

namespace game {

class DailyRewardPage : public eng::ComponentOf<DailyRewardPage> {
public:
    static constexpr const char* kClassName = "DailyRewardPage";
    static void describe(eng::ClassBuilder<DailyRewardPage>& b);

    daily::GiftPageParts parts;  // downbar, bigGift, sfx, hfx, clp, dimges, coinFx, collec, gemFx
    int dayLimit = 7;
    std::string itemName;
    std::array<int, 8> days{};
    int dayId = -1;
    std::string activeName;
    std::array<int, 7> daygifts{};

    void EnablePage();
    void AutoPage();
    void OpenButtons();
    void DayChanged();
    void PressedButton(const std::string& name);
    void ItemEnabled(const std::string& name);
    void PlayMpSfx(int clip);

private:
    void refresh();
    void setBadge(bool on);
};

}  // namespace game
