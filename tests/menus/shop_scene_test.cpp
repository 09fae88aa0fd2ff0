// The shop scene: the page it opens on, the tabs and their pictures, the
// page titles in the player's language, the booster bars, the video
// upgrades and their grants, the coin-pizza exchange and the way home.
#include <string>

#include "game/menus/shop/shop_scene_controller.h"
#include "game/services/app_max_reward_ad.h"
#include "game/services/video_service.h"
#include "tests/support/session_fixture.h"

namespace {

using game::ShopSceneController;

// Drives the shop scene through its real objects and checks what a player would see and what the
// profile holds. A test seeds the store, opens the scene, presses buttons by their path below the
// scene root, steps frames, then reads shown objects, texts, sprites and stored counts. The store
// outlives the session, so a test can drop the session, change a value and open the scene again.
// Videos are played by calling the ad object's callbacks directly. Values that choose the opening
// page or language must be stored before the scene opens.
class ShopScene : public lrtest::SessionFixture {
protected:
    void SetUp() override { store.setInt("kvbirth", 1); }
    void open() {
        startSession(3);
        step(30);
    }
    // The scene must already be open, since the path is resolved below its root. A missing path is
    // reported with its name.
    eng::GameObject* ui(const std::string& path) {
        eng::GameObject* o = rt().world.findRoot("shopscene")->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    ShopSceneController& shop() { return *rt().world.findRoot("shopscene")->get<ShopSceneController>(); }
    // The single frame lets the scene act on the press before the caller checks anything.
    void press(const std::string& path) {
        ui(path)->get<eng::Button>()->press();
        step();
    }
    // Thirty more frames let the page change finish, so the old page is hidden by the time it is
    // checked.
    void tab(const std::string& name) {
        press("downs/" + name);
        step(30);
    }
    // A missing object or image gives a text that matches no texture path, so the comparison fails
    // readably.
    static std::string sprite(const eng::GameObject* o) {
        const auto* i = o ? o->get<eng::Image>() : nullptr;
        return i ? i->sprite.path : "<no image>";
    }
    // Counts the shown "in" parts of segments 0 to 4, so the result runs from 0 to 5.
    int litSegments(int n) {
        int lit = 0;
        for (int s = 0; s < 5; ++s)
            if (shown(ui("items/boosts/e" + std::to_string(n) + "/" + std::to_string(s) + "/in"))) ++lit;
        return lit;
    }
    // The video the scene asked for, watched to the end and closed.
    void rewardedVideo() {
        auto& ads = *game::videoController(rt())->get<game::AppMaxRewardAd>();
        // The reward comes before the dismissal; a dismissal alone grants nothing, as the booster
        // test checks.
        values().watchState = game::kShopFreeCoin;
        ads.onRewardReceived(ads.rewardId);
        ads.onRewardedDismissed(ads.rewardId);
        step(2);
    }
};

TEST_F(ShopScene, ItOpensOnTheFreeCoinsForShoppageOneAndOnTheBoostersOtherwise) {
    for (const auto& [page, coins] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        SCOPED_TRACE(page);
        store.setInt("shoppage", page);
        open();
        EXPECT_EQ(shown(ui("coins")), coins);
        EXPECT_EQ(shown(ui("items")), !coins);
        EXPECT_EQ(sprite(ui("downs/boost/head")), coins ? "textures/store/boosts" : "textures/store/boostsf");
        EXPECT_EQ(sprite(ui("downs/coins/head")), coins ? "textures/store/fcoinsf" : "textures/store/fcoins");
        // Ends this session so that the next page number is read by a fresh scene.
        session.reset();
    }
}

TEST_F(ShopScene, TabsChangeThePageAndTheTabShownDoesNothing) {
    open();
    const std::string before = stateOf(rt().world.findRoot("shopscene"));
    press("downs/boost");
    EXPECT_EQ(stateOf(rt().world.findRoot("shopscene")), before) << "no closing clip";
    tab("shop");
    EXPECT_TRUE(shown(ui("shop")));
    EXPECT_FALSE(shown(ui("items")));
    EXPECT_EQ(sprite(ui("downs/shop/head")), "textures/store/storef");
    EXPECT_EQ(sprite(ui("downs/boost/head")), "textures/store/boosts");
    EXPECT_EQ(text(ui("shop/pack/scroller/group/0/1/head/price")), "0.99") << "the store page sells the packs";
    tab("coins");
    EXPECT_TRUE(shown(ui("coins")));
    EXPECT_FALSE(shown(ui("shop")));
    EXPECT_EQ(shop().pageId, ShopSceneController::kCoinsPage);
}

TEST_F(ShopScene, TextsFollowTheLanguage) {
    const struct {
        int lan;
        const char* boost;
        const char* coinsTab;
        const char* coinsTitle;
        // Language 9 expects the same texts as language 0. The tab and the page title have
        // separate columns because Turkish words them differently.
        const char* magnet;  // the first booster row's name
    } cases[] = {{0, "Boosts", "Free Coins", "Free Coins", "Coin Magnet"},
                 {1, "Güçlendiriciler", "Bedava", "Ücretsiz", "Altın Mıknatısı"},
                 {5, "Бустеры", "Бесплатные монеты", "Бесплатные монеты", "Магнит для монет"},
                 {9, "Boosts", "Free Coins", "Free Coins", "Coin Magnet"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lan);
        store.setInt("lan", c.lan);
        store.setInt("shoppage", 1);
        open();
        EXPECT_EQ(text(ui("downs/boost/txt")), c.boost);
        EXPECT_EQ(text(ui("downs/coins/txt")), c.coinsTab);
        EXPECT_EQ(text(ui("coins/bg/cap/txt")), c.coinsTitle);
        // The page title is checked on the coins page and the booster name on the boosters page,
        // so each language opens the scene twice.
        store.setInt("shoppage", 0);
        session.reset();
        open();
        EXPECT_EQ(text(ui("items/boosts/e1/cap")), c.magnet);
        session.reset();
    }
}

TEST_F(ShopScene, TheBarsShowTheLevelsAndAVideoRaisesOneLevel) {
    // Booster 1 starts part full and booster 3 full at 5; booster 2 is left unset and reads as 0.
    store.setInt("e1", 2);
    store.setInt("e3", 5);
    open();
    EXPECT_EQ(text(ui("items/boosts/e5/cap")), "Coin Multiplier");
    EXPECT_EQ(litSegments(1), 2);
    EXPECT_EQ(litSegments(3), 5);
    // Until a video is loaded the buttons show their waiting sign.
    EXPECT_TRUE(shown(ui("items/boosts/e1/video/head/load")));
    EXPECT_FALSE(shown(ui("items/boosts/e1/video/head/click")));
    step(180);
    EXPECT_FALSE(shown(ui("items/boosts/e1/video/head/load")));
    EXPECT_TRUE(shown(ui("items/boosts/e1/video/head/click")));
    press("items/boosts/e1/video/head/click");
    EXPECT_EQ(shop().powerId, 1);
    rewardedVideo();
    EXPECT_EQ(store.getInt("e1"), 3);
    EXPECT_EQ(litSegments(1), 3);
    // A full bar takes no more videos.
    press("items/boosts/e3/video/head/click");
    // Still 1 from the earlier press: an accepted press on booster 3 would have changed it.
    EXPECT_EQ(shop().powerId, 1);
    // A video closed without its reward grants nothing.
    press("items/boosts/e2/video/head/click");
    values().watchState = game::kShopFreeCoin;
    auto& ads = *game::videoController(rt())->get<game::AppMaxRewardAd>();
    ads.onRewardedDismissed(ads.rewardId);
    step(2);
    EXPECT_EQ(store.getInt("e2"), 0);
}

TEST_F(ShopScene, TheFreeCoinVideosAndTheExchange) {
    store.setInt("shoppage", 1);
    store.setInt("pizza", 5);
    open();
    step(180);  // a video is loaded
    press("coins/cards/c2/go/head/click");
    rewardedVideo();
    EXPECT_EQ(store.getInt("gold"), 1000);
    press("coins/cards/c1/go/head/click");
    rewardedVideo();
    EXPECT_EQ(store.getInt("pizza"), 6);
    EXPECT_EQ(text(ui("ups/pizza/txt")), "6");
    // Written while the scene is open: the exchange must use the stored 5, as the earlier 6 would
    // leave 1. The coins go from 1000 to 6000.
    store.setInt("pizza", 5);
    press("coins/cards/c3/go");  // exactly 5 pizza
    EXPECT_EQ(store.getInt("pizza"), 0);
    EXPECT_EQ(store.getInt("gold"), 6000);
    press("coins/cards/c3/go");  // none left: nothing
    EXPECT_EQ(store.getInt("gold"), 6000);
    // The opposite trade at its exact price: 5000 coins become 5 pizza, and the next press, with 0
    // coins, changes nothing.
    store.setInt("gold", 5000);
    press("coins/cards/c4/go");  // exactly 5,000 coins
    EXPECT_EQ(store.getInt("gold"), 0);
    EXPECT_EQ(store.getInt("pizza"), 5);
    EXPECT_EQ(text(ui("ups/gold/txt")), "0");
    press("coins/cards/c4/go");
    EXPECT_EQ(store.getInt("pizza"), 5);
}

TEST_F(ShopScene, HomeAndEscapeGoHome) {
    open();
    press("downs/home");
    EXPECT_EQ(rt().sceneIndex(), 0);
    // Returns to the shop within the same session, so Escape is tried from the shop and not from
    // home.
    rt().requestScene(3);
    step(3);
    rt().input.pressKey(eng::Key::Escape);
    step();
    EXPECT_EQ(rt().sceneIndex(), 0);
}

}  // namespace
