// The coin-pack tab of the home shop page and the home video's gifts: each
// pack bought through the sandbox store's dialog grants its coins once; a
// cancelled or failed purchase grants nothing and says so; a purchase
// approved but never granted (the game stopped first) is granted once at the
// next start; the bonus offer gives both its parts once and stays SOLD; the
// shop's two videos pay 2,500 coins; the home video pays by the day's count
// and a waiting gift is never lost to the next video.
#include <string>

#include "game/core/grouped_number.h"
#include "game/core/language.h"
#include "game/menus/shop/coin_packs.h"
#include "game/services/app_max_reward_ad.h"
#include "game/services/store_service.h"
#include "game/services/video_service.h"
#include "platform/sandbox_store.h"
#include "platform/sandbox_video_ads.h"
#include "tests/menus/home_fixture.h"

namespace {

using menustest::HomeFixture;

constexpr const char* kGroup = "shop/card/pack/scroller/group/";

class CoinPacks : public HomeFixture {
protected:
    void SetUp() override { store.setInt("kvbirth", 1); }
    void openPacks() {
        openMainMenu();
        tap("mainmenu/downer/daily");
        ASSERT_EQ(values().pageState, game::UpMenuManager::kShopPage);
        step(kSettleFrames);
    }
    plat::SandboxStore& sandbox() { return *game::sandboxStore(rt()); }
    eng::GameObject* dialog(const std::string& path) {
        return rt().world.findRoot("kvinapp")->find("sandbox/panel/box/" + path);
    }
    eng::GameObject* item(const std::string& path) { return ui(kGroup + path); }
    // The game stops and starts again on the same profile.
    void restart() {
        session.reset();
        openPacks();
    }
};

TEST_F(CoinPacks, EachPackBoughtThroughTheDialogGrantsItsCoinsOnce) {
    openPacks();
    EXPECT_EQ(text(item("0/1/head/price")), "0.99") << "the store's prices replace the placeholders";
    EXPECT_EQ(text(item("1/5/head/price")), "14.99");
    const struct {
        const char* button;
        int coins;
        const char* question;  // the store's
        const char* shown;     // the dialog's, from the game's texts
    } cases[] = {
        {"0/1", 25000, "Buy 25,000 coins for 0.99 (sandbox)?", "Buy 25,000 coins for 0.99?"},
        {"0/2", 50000, "Buy 50,000 coins for 1.99 (sandbox)?", "Buy 50,000 coins for 1.99?"},
        {"1/3", 100000, "Buy 100,000 coins for 3.99 (sandbox)?", "Buy 100,000 coins for 3.99?"},
        {"1/4", 250000, "Buy 250,000 coins for 7.99 (sandbox)?", "Buy 250,000 coins for 7.99?"},
        {"1/5", 500000, "Buy 500,000 coins for 14.99 (sandbox)?", "Buy 500,000 coins for 14.99?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const int before = store.getInt("gold");
        tap(std::string(kGroup) + c.button);
        step();
        ASSERT_TRUE(sandbox().dialog());
        EXPECT_EQ(sandbox().dialog()->question(), c.question);
        EXPECT_TRUE(shown(rt().world.findRoot("kvinapp")->find("sandbox/panel")));
        EXPECT_EQ(text(dialog("question")), c.shown);
        step(30);
        EXPECT_EQ(store.getInt("gold"), before) << "nothing before the store says so";
        sandbox().approve();
        step(30);
        EXPECT_EQ(store.getInt("gold"), before + c.coins);
        EXPECT_TRUE(sandbox().unfinished().empty()) << "the purchase is finished with the store";
        EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), game::groupedNumber(before + c.coins)) << "the counters";
    }
    // Nothing comes again at the next start.
    const int total = store.getInt("gold");
    restart();
    step(30);
    EXPECT_EQ(store.getInt("gold"), total);
}

TEST_F(CoinPacks, ACancelledOrFailedPurchaseGrantsNothingAndSaysSo) {
    openPacks();
    tap(std::string(kGroup) + "0/1");
    step();
    rt().world.findRoot("kvinapp")->find("sandbox/panel/box/cancel")->get<eng::Button>()->press();
    step(3);
    EXPECT_EQ(store.getInt("gold"), 0);
    EXPECT_TRUE(shown(ui("shop/card/pack/notice")));
    EXPECT_EQ(text(ui("shop/card/pack/notice/txt")), "Purchase cancelled. Nothing was charged.");

    store.setInt("lan", 1);
    tap(std::string(kGroup) + "1/4");
    step();
    sandbox().fail();
    step(3);
    EXPECT_EQ(store.getInt("gold"), 0);
    EXPECT_EQ(text(ui("shop/card/pack/notice/txt")), "Satın alma tamamlanamadı. Ücret alınmadı.");
    EXPECT_EQ(sandbox().approvedCount(), 0);
}

TEST_F(CoinPacks, TheDialogSpeaksThePlayersLanguageAndFollowsAChangeWhileOpen) {
    store.setInt("lan", game::kGerman);
    openPacks();
    tap(std::string(kGroup) + "bonus/bg/click");
    step();
    ASSERT_TRUE(sandbox().dialog());
    EXPECT_EQ(text(dialog("question")), "25,000 Münzen und 2,000 Pizzas für 2.99 kaufen?");
    EXPECT_EQ(text(dialog("title")), "Shop (Testmodus)");
    EXPECT_EQ(text(dialog("buy")), "Kaufen");
    EXPECT_EQ(text(dialog("cancel")), "Abbrechen");
    store.setInt("lan", game::kJapanese);
    rt().broadcast(eng::Name("LanguageChanged"));
    EXPECT_EQ(text(dialog("question")), "25,000 コインと 2,000 個のピザを 2.99 で購入しますか？");
    EXPECT_EQ(text(dialog("cancel")), "キャンセル");
}

TEST_F(CoinPacks, TheBonusOfferGrantsBothPartsOnceAndStaysSold) {
    openPacks();
    tap(std::string(kGroup) + "bonus/bg/click");
    step();
    ASSERT_TRUE(sandbox().dialog());
    sandbox().approve();
    step(2);
    EXPECT_EQ(store.getInt("gold"), 25000);
    EXPECT_EQ(store.getInt("pizza"), 2000) << "both parts land with the purchase";
    EXPECT_EQ(store.getInt("bnsoffr"), game::kBonusSold);
    EXPECT_EQ(text(item("bonus/bg/price")), "SOLD");
    EXPECT_FALSE(shown(item("bonus/bg/click")));
    step(60);
    EXPECT_EQ(store.getInt("pizza"), 2000);

    restart();
    EXPECT_EQ(text(item("bonus/bg/price")), "SOLD");
    EXPECT_FALSE(shown(item("bonus/bg/click")));
    press("swex");
    eng::send(ui("shop/card"), eng::Name("PressedButton"), eng::MessageArg{std::string("bonus")});
    step();
    EXPECT_FALSE(sandbox().dialog()) << "a sold bonus is not offered again";
    EXPECT_EQ(store.getInt("gold"), 25000);
}

TEST_F(CoinPacks, APurchaseApprovedButNeverGrantedIsGrantedOnceAtTheNextStart) {
    openPacks();
    tap(std::string(kGroup) + "1/3");
    step();
    sandbox().approve();  // the store has it on record; the game stops before it hears
    ASSERT_EQ(sandbox().unfinished().size(), 1u);
    EXPECT_EQ(store.getInt("gold"), 0);
    session.reset();

    // The home scene's store object restores it with the shop page closed.
    openMainMenu();
    step(2);
    EXPECT_EQ(store.getInt("gold"), 100000);
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "100,000");
    EXPECT_TRUE(game::sandboxStore(rt())->unfinished().empty());
    session.reset();
    openMainMenu();
    step(30);
    EXPECT_EQ(store.getInt("gold"), 100000);
}

// Granted but killed before the store heard it was finished: the receipt
// says it was granted, so the restore only finishes it.
TEST(PurchaseGrant, AReceiptIsGrantedOnlyOnce) {
    eng::MemoryStore store;
    int grants = 0;
    const auto grant = [&] {
        ++grants;
        store.setInt("gold", store.getInt("gold") + 1);
    };
    EXPECT_TRUE(game::grantPurchaseOnce(store, "sbx-1", grant));
    EXPECT_FALSE(game::grantPurchaseOnce(store, "sbx-1", grant));
    EXPECT_TRUE(game::grantPurchaseOnce(store, "sbx-2", grant));
    EXPECT_FALSE(game::grantPurchaseOnce(store, "", grant)) << "a receipt without a name is not granted";
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(store.getString("rcptdone"), "sbx-1|sbx-2");
    // Only the latest receipts are kept, and those still count.
    for (int i = 3; i <= 100; ++i) game::grantPurchaseOnce(store, "sbx-" + std::to_string(i), grant);
    EXPECT_TRUE(game::receiptGranted(store, "sbx-100"));
    EXPECT_TRUE(game::receiptGranted(store, "sbx-40"));
    EXPECT_FALSE(game::receiptGranted(store, "sbx-2"));
}

TEST(SandboxLedger, ReadsWhatItWroteAndSkipsDamage) {
    plat::SandboxStore::LedgerState state;
    state.approved = 7;
    state.open = {{"sbx-6", "gold1"}, {"sbx-7", "bonusoffer"}};
    const std::string text = plat::SandboxStore::formatLedger(state);
    EXPECT_EQ(text, "7|sbx-6 gold1|sbx-7 bonusoffer");
    const auto back = plat::SandboxStore::parseLedger(text);
    EXPECT_EQ(back.approved, 7);
    ASSERT_EQ(back.open.size(), 2u);
    EXPECT_EQ(back.open[1].product, "bonusoffer");
    const auto damaged = plat::SandboxStore::parseLedger("x7||sbx-9|sbx-8 gold2| gold3");
    EXPECT_EQ(damaged.approved, 0);
    ASSERT_EQ(damaged.open.size(), 1u);
    EXPECT_EQ(damaged.open[0].receipt, "sbx-8");
    EXPECT_EQ(plat::SandboxStore::parseLedger("").open.size(), 0u);
}

TEST_F(CoinPacks, TheShopVideosPayTwoThousandFiveHundredCoins) {
    openPacks();
    game::sandboxVideoAds(rt())->settings.ending = plat::SandboxVideoAds::Ending::Watch;
    ASSERT_TRUE(stepUntil([&] { return values().videoAdReady == 1; }, 600)) << "no video loaded";
    for (const char* button : {"frcn/head/freecoin/click", "0/0/head/click"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(stepUntil([&] { return values().videoAdReady == 1; }, 600));
        step(2);
        const int before = store.getInt("gold");
        tap(std::string(kGroup) + button);
        ASSERT_TRUE(stepUntil([&] { return store.getInt("gold") == before + 2500; }, 900));
        EXPECT_EQ(values().shopVideoState, 0);
        step(30);
        EXPECT_EQ(store.getInt("gold"), before + 2500);
    }
    // A skipped video pays nothing.
    game::sandboxVideoAds(rt())->settings.ending = plat::SandboxVideoAds::Ending::Skip;
    ASSERT_TRUE(stepUntil([&] { return values().videoAdReady == 1; }, 600));
    step(2);
    const int before = store.getInt("gold");
    tap(std::string(kGroup) + "0/0/head/click");
    step(600);
    EXPECT_EQ(store.getInt("gold"), before);
}

class HomeVideo : public CoinPacks {
protected:
    game::AppMaxRewardAd& controller() { return *game::videoController(rt())->get<game::AppMaxRewardAd>(); }
    // A home video rewarded and closed, as the video service reports it.
    void rewardedHomeVideo() {
        values().watchState = game::kHomeRewarded;
        controller().onRewardReceived(controller().rewardId);
        controller().onRewardedDismissed(controller().rewardId);
        step(40);
    }
};

TEST_F(HomeVideo, GiftsFollowTheDaysCountAndTheButtonShowsTheNext) {
    openMainMenu();
    rt().clock.setLocalNow({2026, 3, 10, 12, 0, 0});
    reopenHome();
    EXPECT_EQ(text(ui("mainmenu/right/video/head/maske/g0/n")), "250");
    const struct {
        int pizza, gold;
        const char* next;
    } gifts[] = {{250, 0, "2,000"}, {250, 2000, "250"}, {500, 2000, "2,000"}, {500, 4000, "2,000"}, {500, 6000, "2,000"}};
    for (const auto& g : gifts) {
        rewardedHomeVideo();
        EXPECT_EQ(store.getInt("pizza"), g.pizza);
        EXPECT_EQ(store.getInt("gold"), g.gold);
        EXPECT_EQ(text(ui("mainmenu/right/video/head/maske/g1/n")), g.next);
    }
    EXPECT_EQ(store.getInt("hgftvdyc"), 5);
    EXPECT_EQ(sprite(ui("mainmenu/right/video/head/maske/g0")), "textures/icons/coin");
    // Whatever the gift, both pictures and both amounts stand in the same places.
    for (const char* g : {"g0", "g1"}) {
        eng::GameObject* picture = ui(std::string("mainmenu/right/video/head/maske/") + g);
        EXPECT_EQ(picture->localPosition().y, -16) << g;
        EXPECT_EQ(picture->get<eng::UiRect>()->size.x, 164) << g;
        EXPECT_EQ(picture->get<eng::UiRect>()->size.y, 202) << g;
        EXPECT_EQ(picture->child("n")->localPosition().y, -28) << g;
    }
    // A new day: the count starts again when the button is drawn.
    rt().clock.setLocalNow({2026, 3, 11, 9, 0, 0});
    reopenHome();
    EXPECT_EQ(store.getInt("hgftvdyc"), 0);
    EXPECT_EQ(text(ui("mainmenu/right/video/head/maske/g0/n")), "250");
    rewardedHomeVideo();
    EXPECT_EQ(store.getInt("pizza"), 750);
}

TEST_F(HomeVideo, AWaitingGiftIsNeverLostToTheNextVideo) {
    openMainMenu();
    values().videoAdState = 2;  // rewarded, not granted yet
    // The next video closes without its reward before the canvas looked.
    values().watchState = game::kHomeRewarded;
    controller().onRewardedDismissed(controller().rewardId);
    EXPECT_EQ(values().videoAdState, 2);
    step(40);
    EXPECT_EQ(store.getInt("pizza"), 250);
    EXPECT_EQ(store.getInt("hgftvdyc"), 1);
    EXPECT_EQ(values().videoAdState, 0);
}

}  // namespace
