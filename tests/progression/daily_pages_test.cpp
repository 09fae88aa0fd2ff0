// The daily pages and the achievements page as a player reaches them from
// the home screen: the Daily and Awards buttons, their badges, taking the
// word's gift, a day's gift and an achievement's level, and the midnight
// refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/progression/daily/daily_pages_head.h"
#include "game/rider/coin_effect.h"
#include "tests/menus/home_fixture.h"
#include "tests/progression/recording_store.h"

namespace {

// Plays the home screen as a user would: it sets the local clock, taps objects by their path,
// steps frames, and then compares what the screen shows with what the store holds. The daily tests
// seed the store before a session opens, since the home screen works out the word and the badges
// from it. After a direct change to the store or the clock, the tests open the home screen again
// or step on before they look. The achievement tests at the end use the same home fixture without
// a set date.
class DailyPages : public menustest::HomeFixture {
protected:
    // The clock is set after the session starts but before its first step, so the first frame
    // already runs on the wanted date. The helper has to return void because the ASSERT macros
    // return from the function they stand in.
    void openAt(const char* when) {
        eng::LocalDateTime t;
        ASSERT_TRUE(eng::LocalDateTime::parse(when, t)) << when;
        startSession(0);
        rt().clock.setLocalNow(t);
        step();
        ASSERT_TRUE(stepUntil([&] { return shown(ui("mainmenu")); }, kSplashFrames)) << "no main menu";
        step(kSettleFrames);
    }
    // This only moves the date. The badges and the word follow once the home screen is opened
    // again.
    void setClock(const char* when) {
        eng::LocalDateTime t;
        ASSERT_TRUE(eng::LocalDateTime::parse(when, t)) << when;
        rt().clock.setLocalNow(t);
    }
    bool badge(const char* button) { return shown(ui(std::string("mainmenu/right/") + button + "/head/war")); }
    void openDaily() {
        tap("mainmenu/right/gift");
        step(kSettleFrames);
    }
    // A collected letter is told by its colour. Green is compared within 0.01 of 0.8 because it is
    // a float, and a letter without a Text counts as not orange.
    bool orange(int i) {
        const auto* t = ui("dailyreward/card/page1/wb/" + std::to_string(i))->get<eng::Text>();
        return t && t->color.g > 0.79f && t->color.g < 0.81f && t->color.b == 0;
    }
    void closeDaily() {
        tap("dailyreward/card/dwex");
        step(kSettleFrames);
    }
};

TEST_F(DailyPages, TheDailyButtonOpensTheWordPageAndAFreshProfileHasADayToTake) {
    openAt("2026-04-10 09:00:00");
    EXPECT_EQ(store.getString("wordofday"), "SUPER") << "the home screen sets the word up";
    EXPECT_TRUE(badge("gift")) << "day 1 of the calendar waits";
    openDaily();
    EXPECT_EQ(text(ui("dailyreward/card/upbar/cap")), "WORD COLLECT");
    EXPECT_TRUE(shown(ui("dailyreward/card/page1")));
    EXPECT_FALSE(shown(ui("dailyreward/card/page2")));
    EXPECT_EQ(text(ui("dailyreward/card/page1/wb/0")), "S");
    EXPECT_FALSE(shown(ui("dailyreward/card/page1/d0/head/click"))) << "no letters yet";
    EXPECT_FALSE(shown(ui("dailyreward/card/downbar/wrds/head/war")));
    EXPECT_TRUE(shown(ui("dailyreward/card/downbar/days/head/war")));
    EXPECT_EQ(text(ui("dailyreward/card/page1/d3/head/imge/in")), "10,000");
    // At 09:00:00 there are 15 hours left, and opening the page uses up a few seconds. rfind from
    // position 0 matches only at the start of the text, so the last digit of the seconds is left
    // open.
    EXPECT_EQ(text(ui("dailyreward/card/time/in")).rfind("14 . 59 . 5", 0), 0u) << text(ui("dailyreward/card/time/in"));

    tap("dailyreward/card/downbar/days");
    step(kSettleFrames);
    EXPECT_EQ(text(ui("dailyreward/card/upbar/cap")), "DAILY REWARDS");
    EXPECT_EQ(text(ui("dailyreward/card/page2/d0/head/cap")), "Day 1");
    tap("dailyreward/card/page2/d0/head/click");
    EXPECT_EQ(store.getInt("gold"), 1000);
    // The last entry is the day of the year of the take: 10 April 2026 is day 100.
    EXPECT_EQ(store.getString("kvdlyrwrd"), "1;0;0;0;0;0;0;100;");
    EXPECT_TRUE(shown(ui("dailyreward/card/page2/d0/head/imge/ok")));
    EXPECT_FALSE(shown(ui("dailyreward/card/page2/d0/head/click"))) << "no second press";
    EXPECT_FALSE(shown(ui("dailyreward/card/downbar/days/head/war")));
    // The counter on the main menu follows the gift while the daily page is still open.
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "1,000");
    closeDaily();
    EXPECT_FALSE(badge("gift")) << "nothing left to take today";

    // The next calendar day brings day 2 and the next word.
    setClock("2026-04-11 08:00:00");
    // The date alone changes nothing on the screen; opening the home screen again makes it compare
    // the days.
    reopenHome();
    step(kSettleFrames);
    EXPECT_TRUE(badge("gift"));
    EXPECT_EQ(store.getString("wordofday"), "SCOTER");
}

TEST_F(DailyPages, ACompleteWordOpensItsSlotOnceAndTheBadgeGoes) {
    // Day 1 is marked as taken on day 100, which is the date opened below. The calendar has
    // nothing to offer, so a badge in this test can come only from the word.
    store.setString("kvdlyrwrd", "1;0;0;0;0;0;0;100;");
    openAt("2026-04-10 09:00:00");
    EXPECT_FALSE(badge("gift"));
    // Five letters complete SUPER, the word of a fresh profile. The badge shows it after the home
    // screen is opened again.
    store.setInt("useword", 5);  // the letters of a run
    reopenHome();
    step(kSettleFrames);
    EXPECT_TRUE(badge("gift"));
    openDaily();
    EXPECT_TRUE(shown(ui("dailyreward/card/downbar/wrds/head/war")));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(orange(i)) << i;
    ASSERT_TRUE(shown(ui("dailyreward/card/page1/d0/head/click")));
    EXPECT_FALSE(shown(ui("dailyreward/card/page1/d1/head/click")));
    tap("dailyreward/card/page1/d0/head/click");
    EXPECT_EQ(store.getInt("gold"), 1000);
    EXPECT_EQ(store.getString("kvwrdcllc"), "1;0;0;0;0;100;");
    EXPECT_FALSE(shown(ui("dailyreward/card/downbar/wrds/head/war")));
    closeDaily();
    EXPECT_FALSE(badge("gift"));
    // The page is opened once more to show that it reads the taken slot from the store and does
    // not offer the next one for the same word.
    openDaily();
    EXPECT_FALSE(shown(ui("dailyreward/card/page1/d1/head/click"))) << "one slot per word";
    EXPECT_TRUE(shown(ui("dailyreward/card/page1/d0/head/imge/ok")));
}

// The testers' key: with the developer keys on, T on the word page completes
// the word in one write and the page shows it; without them, or anywhere
// else, it does nothing.
TEST_F(DailyPages, TheTestersKeyCompletesTheWordOnlyWithTheKeysOnAndOnTheWordPage) {
    progtest::RecordingStore rec;
    // The session opened below then runs on this store, whose log shows each write.
    profile = &rec;
    rec.setString("kvdlyrwrd", "1;0;0;0;0;0;0;100;");
    // The log is cleared before each press, so rec.writes holds only what that key press and its
    // one frame wrote.
    auto pressT = [&] {
        rec.reset();
        rt().input.pressKey(eng::Key::T);
        step();
    };
    openAt("2026-04-10 09:00:00");
    openDaily();
    pressT();
    EXPECT_TRUE(rec.writes.empty()) << "the keys are off";
    EXPECT_EQ(rec.getInt("useword"), 0);

    // The old session ends before the keys are switched on, so the next one starts with them. The
    // profile stays, and with it the word and its zero letters.
    session.reset();
    devKeys = true;
    openAt("2026-04-10 09:00:00");
    pressT();
    EXPECT_TRUE(rec.writes.empty()) << "on the main menu";
    openDaily();
    tap("dailyreward/card/downbar/days");
    step(kSettleFrames);
    pressT();
    EXPECT_TRUE(rec.writes.empty()) << "on the calendar";
    EXPECT_EQ(rec.getInt("useword"), 0);

    tap("dailyreward/card/downbar/wrds");
    step(kSettleFrames);
    // The slot has to be closed before the press, or its opening below would prove nothing.
    ASSERT_FALSE(shown(ui("dailyreward/card/page1/d0/head/click")));
    pressT();
    ASSERT_EQ(rec.writes.size(), 1u);
    EXPECT_EQ(rec.writes[0].first, "useword");
    EXPECT_EQ(rec.getInt("useword"), 5) << "SUPER has five letters";
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(orange(i)) << i;
    EXPECT_TRUE(shown(ui("dailyreward/card/page1/d0/head/click"))) << "the word's slot opens";
}

// The big gift of each page (the word page's fifth slot, the calendar's
// seventh day) pays pizza at once and bursts a gem from the slot, which goes
// by itself.
TEST_F(DailyPages, TheLastSlotPaysPizzaWithAGemBurst) {
    const struct {
        const char* page;
        const char* slot;
    } cases[] = {{"page1", "d4"}, {"page2", "d6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The session of the previous round has to end before the store it works on is replaced.
        session.reset();
        store = eng::MemoryStore();
        store.setString("kvdlyrwrd", "1;1;1;1;1;1;0;99;");  // days 1-6 taken, the last yesterday
        store.setString("kvwrdcllc", "1;1;1;1;0;90;");       // four words' gifts taken
        // Without a stored date the day of the year decides. Day 100 is 10 April, so the word
        // counts as today's and keeps its five letters; another day would move the word on and set
        // the letters to 0.
        store.setInt("safeday", 100);                        // today's word, all its letters
        store.setInt("useword", 5);
        openAt("2026-04-10 09:00:00");
        openDaily();
        // The daily page opens on the words, so only the calendar round needs the tab.
        if (std::string(c.page) == "page2") {
            tap("dailyreward/card/downbar/days");
            step(kSettleFrames);
        }
        const std::string slot = std::string("dailyreward/card/") + c.page + "/" + c.slot;
        ASSERT_TRUE(shown(ui(slot + "/head/click")));
        // The gold is kept from before the tap to show that this slot pays in pizza alone.
        const int gold = store.getInt("gold");
        tap(slot + "/head/click");
        EXPECT_GT(store.getInt("pizza"), 0);
        EXPECT_EQ(store.getInt("gold"), gold);
        // The burst hangs under the slot's head right after the tap, with no wait in between.
        eng::GameObject* gem = ui(slot + "/head")->child("gemFx");
        ASSERT_NE(gem, nullptr) << "no gem burst";
        EXPECT_TRUE(gem->activeInHierarchy());
        // Two frames more than the effect's life leave room for its removal.
        step(game::CoinEffect::kLifeFrames + 2);
        EXPECT_EQ(ui(slot + "/head")->child("gemFx"), nullptr) << "the burst stays";
    }
}

TEST_F(DailyPages, AtMidnightTheOpenPageMovesOnByItself) {
    // Day 1 is taken on day 100, so the calendar is closed until midnight and its badge afterwards
    // can only mean day 2.
    store.setString("kvdlyrwrd", "1;0;0;0;0;0;0;100;");
    openAt("2026-04-10 23:59:40");
    openDaily();
    EXPECT_EQ(text(ui("dailyreward/card/page1/wb/0")), "S");
    // Midnight is 20 seconds away when the session opens. The steps run with the page left open,
    // because the change has to come without a tap or a new visit.
    step(40 * 60);  // into the new day
    EXPECT_EQ(home()->find("dailyreward")->get<game::DailyPagesHead>()->updateState, 1);
    EXPECT_EQ(store.getString("wordofday"), "SCOTER");
    // Both words begin with S, so the first letter could not show the change. SUPER ends at index
    // 4, while SCOTER has its R at index 5.
    EXPECT_EQ(text(ui("dailyreward/card/page1/wb/5")), "R");
    EXPECT_TRUE(shown(ui("dailyreward/card/downbar/days/head/war"))) << "day 2 waits";
}

// Opening on a page plays its chime and its slots' chime on the second
// source and shows its big gift; a tab brings a page with the tab's sound.
TEST_F(DailyPages, ThePagesChimeAsTheyOpenAndShowTheirBigGift) {
    openAt("2026-04-10 09:00:00");
    // The history runs on through the whole session, so each check takes the count before an
    // action and compares the difference after it.
    auto count = [&](const char* clip) {
        return std::count(audio.history().begin(), audio.history().end(), std::string(clip));
    };
    const auto chimes = count("coso/co3");
    openDaily();
    EXPECT_EQ(count("coso/co3") - chimes, 2) << "the page's chime and its slots' chime";
    EXPECT_TRUE(shown(ui("dailyreward/card/page1/bigGift")));

    const auto tabs = count("ui/bend");
    tap("dailyreward/card/downbar/days");
    step(kSettleFrames);
    EXPECT_EQ(count("ui/bend") - tabs, 1) << "the tab's sound";
    EXPECT_EQ(stateOf(ui("dailyreward/card/page2")), "auto");
    EXPECT_EQ(text(ui("dailyreward/card/page2/d0/head/cap")), "Day 1") << "the page drew itself";
    EXPECT_FALSE(shown(ui("dailyreward/card/page2/bigGift"))) << "only an opening shows it";

    // Tabs hidden by something else come back with the page's chime.
    closeDaily();
    // Hides the tabs behind the page's back, so that only the opening itself can bring them back.
    ui("dailyreward/card/downbar")->setActive(false);
    openDaily();
    EXPECT_TRUE(shown(ui("dailyreward/card/downbar")));
}

class AchievementsPage : public menustest::HomeFixture {};

TEST_F(AchievementsPage, ALevelReachedShowsOnTheButtonAndIsTakenOnce) {
    store.setInt("kvbirth", 1);  // not a first launch: the record stays
    // One value feeds two achievements: 7 reaches the limit of 5 in achievement 1 but not the 20
    // in achievement 9. The record of 9000 is cut to the 5000 of achievement 5, which makes two
    // levels ready.
    store.setInt("scrmltp", 7);
    store.setInt("record", 9000);
    openMainMenu();
    EXPECT_EQ(store.getString("achvmt1"), "0;7;5;100;") << "the multiplier level, not capped";
    EXPECT_EQ(store.getString("achvmt9"), "0;7;20;500;");
    EXPECT_EQ(store.getString("achvmt5"), "0;5000;5000;250;") << "the high score, capped";
    EXPECT_EQ(values().achCompCnt, 2);
    EXPECT_TRUE(shown(ui("mainmenu/right/arch/head/war")));

    tap("mainmenu/right/arch");
    step(kSettleFrames);
    EXPECT_EQ(text(ui("anchiements/card/view/list/1/head/imge/cap")), "Reach 5 Multiplier!");
    // The store holds 7 for this achievement, but the bar shows no more than the limit.
    EXPECT_EQ(text(ui("anchiements/card/view/list/1/bar/cnt")), "5 / 5");
    EXPECT_TRUE(shown(ui("anchiements/card/view/list/1/head/gift/war")));
    EXPECT_EQ(text(ui("anchiements/card/view/list/3/bar/cnt")), "0 / 10,000");
    // At 0 of 10,000 the item is listed, but its button cannot be pressed.
    EXPECT_FALSE(ui("anchiements/card/view/list/3/head/tch")->get<eng::Button>()->interactable);

    // The take pays 100 gold and moves the record to level 1. The count of 7 is not carried over:
    // the next level starts at 0 of 10, so the button goes dead again.
    tap("anchiements/card/view/list/1/head/tch");
    EXPECT_EQ(store.getInt("gold"), 100);
    EXPECT_EQ(store.getString("achvmt1"), "1;0;10;200;");
    EXPECT_EQ(text(ui("anchiements/card/view/list/1/head/imge/cap")), "Reach 10 Multiplier!");
    EXPECT_EQ(sprite(ui("anchiements/card/view/list/1/head/imge/levels/0")), "Achvmnts/ok/1");
    EXPECT_EQ(sprite(ui("anchiements/card/view/list/1/head/imge/levels/1")), "Achvmnts/ok/0");
    EXPECT_FALSE(ui("anchiements/card/view/list/1/head/tch")->get<eng::Button>()->interactable);
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "100");
    EXPECT_EQ(countRoots("gmovie"), 0) << "the movie plays under the item";

    tap("anchiements/card/awex");
    step(kSettleFrames);
    // The count is checked after the page is closed. It falls from 2 to 1 because only one of the
    // two ready levels was taken.
    EXPECT_EQ(values().achCompCnt, 1) << "the high score still waits";
}

TEST_F(AchievementsPage, ACompletedAchievementSaysSoAndTheRunsCountsCarryAcrossLaunches) {
    // Level 4 with a full count is the last one that pays, so a single tap completes the
    // achievement. Achievement 10 is only under way and should come through unchanged.
    store.setString("achvmt0", "4;1000;1000;50;");
    store.setString("achvmt10", "0;30;2000;20;");
    openMainMenu();
    tap("mainmenu/right/arch");
    step(kSettleFrames);
    tap("anchiements/card/view/list/0/head/tch");
    EXPECT_EQ(store.getInt("pizza"), 50);
    EXPECT_EQ(text(ui("anchiements/card/view/list/0/bar/cnt")), "COMPLETED");
    EXPECT_FALSE(shown(ui("anchiements/card/view/list/0/head/gift/txt")));

    // The store outlives the session, so what the second launch shows has to come from the saved
    // records.
    session.reset();  // a new launch on the same profile
    openMainMenu();
    tap("mainmenu/right/arch");
    step(kSettleFrames);
    EXPECT_EQ(text(ui("anchiements/card/view/list/0/bar/cnt")), "COMPLETED");
    EXPECT_EQ(text(ui("anchiements/card/view/list/10/bar/cnt")), "30 / 2,000");
    // The completed achievement no longer counts as ready and 30 of 2,000 is not enough, so the
    // button has no badge.
    EXPECT_FALSE(shown(ui("mainmenu/right/arch/head/war")));
}

}  // namespace
