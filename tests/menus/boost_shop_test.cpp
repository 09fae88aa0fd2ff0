// The boost tab of the home shop page: the price and the dots each level
// shows, buying a level with enough and too few coins, the top level, a
// double tap, the home counters after a purchase, the page's tabs and close
// button, and a bought magnet level lasting longer in the next run.
#include <string>
#include <vector>

#include "game/menus/boost_header.h"
#include "tests/menus/home_fixture.h"

namespace {

using game::BoostHeader;
using menustest::HomeFixture;

class BoostShop : public HomeFixture {
protected:
    // A profile past its first opening, so the coins a test sets are kept.
    void SetUp() override { freshProfile(); }
    void freshProfile() {
        session.reset();
        store = eng::MemoryStore();
        store.setInt("kvbirth", 1);
    }
    // The shop opened from the home screen, on its boost tab.
    void openBoosts() {
        openMainMenu();
        tap("mainmenu/downer/daily");
        ASSERT_EQ(values().pageState, game::UpMenuManager::kShopPage);
        tap("shop/card/downbar/boost");
        step(kSettleFrames);
    }
    static std::string itemPath(int i) { return "shop/card/boost/items/" + std::to_string(i) + "/0"; }
    eng::GameObject* tag(int i) { return ui(itemPath(i) + "/imge/gift"); }
    std::string price(int i) { return text(tag(i)->child("txt")); }
    int litDots(int i) {
        int lit = 0;
        for (int d = 0; d < 5; ++d)
            if (sprite(ui(itemPath(i) + "/imge/levels/" + std::to_string(d))) == "shop/dotlit") ++lit;
        return lit;
    }
    // The marker moves under the item it shows a purchase on.
    eng::GameObject* hit() { return ui("shop/card/boost")->get<BoostHeader>()->hitit.get(); }
    eng::GameObject* warning() { return ui("shop/card/boost/wrnng"); }
    void buy(int i) { tap(itemPath(i) + "/tch"); }
    // Until the hit marker has shown the new level.
    void settleHit() { ASSERT_TRUE(stepUntil([&] { return !shown(hit()); }, 120)) << "the hit marker stays"; }
    int heard(const char* clip) {
        int n = 0;
        for (const std::string& c : audio.history())
            if (c == clip) ++n;
        return n;
    }
};

TEST(BoostPrices, EachLevelCostsMoreThanTheLastAndTheTopLevelNothing) {
    const int kExpected[] = {500, 750, 1000, 1500, 2500, 0};
    for (int level = 0; level <= 5; ++level) EXPECT_EQ(BoostHeader::priceOf(level), kExpected[level]) << level;
    EXPECT_EQ(BoostHeader::priceOf(-1), 0);
    EXPECT_EQ(BoostHeader::levelKey(0), "e1");
    EXPECT_EQ(BoostHeader::levelKey(3), "e4");
}

struct ShownCase {
    int level;
    const char* tag;
};
class BoostItemShows : public BoostShop, public ::testing::WithParamInterface<ShownCase> {};

// Each booster reads its own level: the other three stay at level 0.
TEST_P(BoostItemShows, ItsLevelAsLitDotsAndTheNextPriceOnItsTag) {
    const ShownCase c = GetParam();
    for (int i = 0; i < BoostHeader::kItems; ++i) {
        SCOPED_TRACE(i);
        freshProfile();
        store.setInt(BoostHeader::levelKey(i), c.level);
        openBoosts();
        for (int j = 0; j < BoostHeader::kItems; ++j) {
            EXPECT_EQ(litDots(j), j == i ? c.level : 0) << "item " << j;
            EXPECT_EQ(price(j), j == i ? c.tag : "500") << "item " << j;
        }
        const bool top = c.level == 5;
        EXPECT_EQ(sprite(tag(i)), top ? "shop/tagmax" : "shop/tag");
        EXPECT_EQ(shown(tag(i)->child("icn")), !top);
        EXPECT_EQ(shown(ui(itemPath(i) + "/tch")), !top);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BoostItemShows,
                         ::testing::Values(ShownCase{0, "500"}, ShownCase{1, "750"}, ShownCase{2, "1,000"},
                                           ShownCase{3, "1,500"}, ShownCase{4, "2,500"}, ShownCase{5, "Max."}));

TEST_F(BoostShop, ALevelBoughtWithJustEnoughCoinsIsStoredAtOnceAndShownAfterTheHit) {
    store.setInt("gold", 500);
    openBoosts();
    buy(0);
    // Written the moment the press lands, before any clip.
    EXPECT_EQ(store.getInt("gold"), 0);
    EXPECT_EQ(store.getInt("e1"), 1);
    EXPECT_EQ(store.getInt("e2"), 0);
    EXPECT_EQ(text(ui("shop/card/boost/gold/txt")), "0");
    EXPECT_FALSE(shown(warning()));
    // The marker bursts on the first dot; the item redraws at its end.
    ASSERT_TRUE(shown(hit()));
    EXPECT_EQ(hit()->parent(), ui(itemPath(0) + "/imge/levels"));
    EXPECT_FLOAT_EQ(hit()->localPosition().x, -208);
    EXPECT_FLOAT_EQ(hit()->localPosition().y, 20);
    EXPECT_EQ(price(0), "500") << "redrawn when the marker is gone";
    settleHit();
    EXPECT_EQ(price(0), "750");
    EXPECT_EQ(litDots(0), 1);
    EXPECT_EQ(heard("coso/co6"), 1) << "the hit sound";
}

TEST_F(BoostShop, APurchaseRefreshesTheHomeCounters) {
    store.setInt("gold", 3000);
    openBoosts();
    ASSERT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "3,000");
    buy(2);
    EXPECT_EQ(store.getInt("e3"), 1);
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "2,500");
    tap("shop/card/swex");
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "2,500");
}

struct ShortCase {
    int item;
    float warnY;
};
class BoostTooFewCoins : public BoostShop, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(BoostTooFewCoins, ChangeNothingAndShowTheNoticeByTheBooster) {
    const ShortCase c = GetParam();
    store.setInt("gold", 499);
    store.setInt(BoostHeader::levelKey(c.item), 0);
    openBoosts();
    const int failsBefore = heard("ui/fail");
    buy(c.item);
    for (int i = 0; i < BoostHeader::kItems; ++i) EXPECT_EQ(store.getInt(BoostHeader::levelKey(i)), 0);
    EXPECT_EQ(store.getInt("gold"), 499);
    EXPECT_EQ(text(ui("shop/card/boost/gold/txt")), "499");
    EXPECT_FALSE(shown(hit()));
    ASSERT_TRUE(shown(warning()));
    EXPECT_FLOAT_EQ(warning()->localPosition().x, 40);
    EXPECT_FLOAT_EQ(warning()->localPosition().y, c.warnY);
    EXPECT_EQ(heard("ui/fail") - failsBefore, 1) << "the page's not-enough sound, once";
    EXPECT_FALSE(text(warning()->child("txt")).empty());
    // A tap on the notice closes it.
    tap("shop/card/boost/wrnng");
    EXPECT_FALSE(shown(warning()));
}

INSTANTIATE_TEST_SUITE_P(Items, BoostTooFewCoins,
                         ::testing::Values(ShortCase{0, 620}, ShortCase{1, 315}, ShortCase{2, 10}, ShortCase{3, -295}));

TEST_F(BoostShop, FiveLevelsCostTheirPricesInTurnAndTheTopLevelCannotBeBought) {
    store.setInt("gold", 10000);
    openBoosts();
    const int kAfter[] = {9500, 8750, 7750, 6250, 3750};
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        buy(1);
        EXPECT_EQ(store.getInt("e2"), level + 1);
        EXPECT_EQ(store.getInt("gold"), kAfter[level]);
        settleHit();
    }
    EXPECT_EQ(price(1), "Max.");
    EXPECT_EQ(litDots(1), 5);
    EXPECT_EQ(sprite(tag(1)), "shop/tagmax");
    EXPECT_FALSE(shown(ui(itemPath(1) + "/tch")));
    EXPECT_FALSE(shown(tag(1)->child("icn")));
    // Even a press that reaches the page some other way buys nothing more.
    eng::send(ui("shop/card/boost"), eng::Name("PressedButton"), std::string("1"));
    EXPECT_EQ(store.getInt("e2"), 5);
    EXPECT_EQ(store.getInt("gold"), 3750);
    EXPECT_FALSE(shown(warning()));
}

TEST_F(BoostShop, ADoubleTapBuysOneLevelAndChargesOnce) {
    store.setInt("gold", 5000);
    openBoosts();
    eng::Button* tch = ui(itemPath(3) + "/tch")->get<eng::Button>();
    tch->press();
    tch->press();  // the same frame
    step();
    tch->press();  // the next frame, while the marker still shows
    EXPECT_EQ(store.getInt("e4"), 1);
    EXPECT_EQ(store.getInt("gold"), 4500);
    // Once the item shows its new level the next tap buys the next level.
    settleHit();
    tch->press();
    EXPECT_EQ(store.getInt("e4"), 2);
    EXPECT_EQ(store.getInt("gold"), 3750);
}

TEST_F(BoostShop, ThePageOpensOnTheCoinPacksAndItsCloseButtonGoesHome) {
    openMainMenu();
    tap("mainmenu/upper/uppi/gold/plus");
    EXPECT_EQ(values().pageState, game::UpMenuManager::kShopPage);
    EXPECT_TRUE(shown(ui("shop/card/pack")));
    EXPECT_FALSE(shown(ui("shop/card/boost")));
    EXPECT_EQ(sprite(ui("shop/card/downbar/shp/head")), "shop/tabon");
    EXPECT_EQ(sprite(ui("shop/card/downbar/boost/head")), "shop/tab");

    tap("shop/card/downbar/boost");
    EXPECT_FALSE(shown(ui("shop/card/pack")));
    EXPECT_TRUE(shown(ui("shop/card/boost")));
    EXPECT_EQ(sprite(ui("shop/card/downbar/boost/head")), "shop/tabon");
    EXPECT_EQ(sprite(ui("shop/card/downbar/shp/head")), "shop/tab");
    tap("shop/card/downbar/shp");
    EXPECT_TRUE(shown(ui("shop/card/pack")));
    EXPECT_FALSE(shown(ui("shop/card/boost")));

    tap("shop/card/downbar/boost");
    tap("shop/card/swex");
    EXPECT_EQ(values().pageState, 0);
    EXPECT_FALSE(shown(ui("shop")));
    EXPECT_TRUE(shown(ui("mainmenu")));
    // Back in, the page starts on the coin packs again.
    step(kSettleFrames);
    tap("mainmenu/downer/daily");
    EXPECT_TRUE(shown(ui("shop/card/pack")));
    EXPECT_FALSE(shown(ui("shop/card/boost")));
    EXPECT_EQ(sprite(ui("shop/card/downbar/shp/head")), "shop/tabon");
}

// Notes the boosters that end on the rider.
class EndSpy : public eng::ComponentOf<EndSpy> {
public:
    static constexpr const char* kClassName = "EndSpy";
    static void describe(eng::ClassBuilder<EndSpy>& b) { b.message<&EndSpy::BoostEnded>("BoostEnded"); }
    std::vector<int> ended;
    void BoostEnded(int code) { ended.push_back(code); }
};

// The magnet's bar in the next run: the frames from its start until it runs
// out, after buying `levels` magnet levels on the page.
class BoostShopToRun : public BoostShop {
protected:
    int magnetFramesAfterBuying(int levels) {
        store.setInt("gold", 5000);
        openBoosts();
        for (int i = 0; i < levels; ++i) {
            buy(0);
            settleHit();
        }
        tap("shop/card/swex");
        step(kSettleFrames);
        tap("mainmenu/go");
        step();
        EXPECT_EQ(rt().sceneIndex(), 1);
        // The rider alone: no course to crash into.
        if (eng::GameObject* road = rt().world.findRoot("road")) rt().world.destroy(road);
        step();
        EndSpy* spy = rt().world.findRoot("rider")->find("h/v/s/chr/col")->add<EndSpy>();
        eng::send(rt().world.findRoot("hud")->child("bares"), eng::Name("ShowMagnet"));
        int frames = 0;
        for (; spy->ended.empty() && frames < 2000; ++frames) step();
        EXPECT_EQ(spy->ended, std::vector<int>{1}) << "the magnet ends";
        return frames;
    }
};

TEST_F(BoostShopToRun, AMagnetLevelBoughtOnThePageMakesTheNextRunsMagnetLastLonger) {
    const int fresh = magnetFramesAfterBuying(0);
    freshProfile();
    const int bought = magnetFramesAfterBuying(2);
    EXPECT_EQ(store.getInt("e1"), 2);
    // Level 2 empties the bar at 0.8 of the speed: 10 s become 12.5 s.
    EXPECT_EQ(fresh, 600);
    EXPECT_EQ(bought, 750);
}

}  // namespace
