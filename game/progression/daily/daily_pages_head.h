#pragma once
// The daily pages frame on the home screen ("dailyreward"): two tabs, the
// word collection ("page1") and the seven-day calendar ("page2"), their
// badges, the title and the countdown to local midnight. In the first 30
// seconds after midnight the page shown refreshes itself once.
//
//   card/upbar/cap            the title
//   card/time/cap, time/in    "New day in" and the countdown (timeArea)
//   card/downbar/wrds|days    the tabs: head (dbtns), head/war (badge), txt
//   card/page1, card/page2    the pages
#include <string>
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class DailyPagesHead : public eng::ComponentOf<DailyPagesHead> {
public:
    static constexpr const char* kClassName = "DailyPagesHead";
    static void describe(eng::ClassBuilder<DailyPagesHead>& b);

    static constexpr int kClockEvery = 11;

    eng::ObjRef gemStack;                // the glow behind the selected tab
    std::vector<eng::ObjRef> bonusdays;  // where it sits: [0] words tab, [1] days tab
    std::vector<eng::ObjRef> downpages;  // each page's own backdrop: [0] words, [1] days
    std::vector<eng::SpriteRef> dbtns;   // tab pictures: [0] not selected, [1] selected
    eng::ObjRef timeArea;
    int pageId = 0;  // 0 words, 1 days
    std::string timezone;
    int updateState = 0;
    int timer = 0;

    void awake() override;
    void update() override;

    void DailyFirstPage();
    void PressedButton(const std::string& name);

private:
    eng::GameObject* part(const char* path) const { return object().find(path); }
    // byTab: the page comes in by its tab (its clip "auto"), not as the frame opens.
    void showPage(int id, bool byTab);
    void drawBadges();
    void tick();
};

}  // namespace game
