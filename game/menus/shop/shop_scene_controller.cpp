/*
 * Runs the shop scene: fills its texts and counters, moves between its pages and pays what its
 * videos earn. A tab press notes the wanted page and starts the closing clip of the one shown;
 * WhichPage then opens whatever pageId holds. An upgrade works in two halves joined by powerId:
 * requestVideo notes what was asked for, and grant pays it once update sees the reward in
 * ClassValues. Gold, pizza and booster levels live in the key-value store, and the counters and
 * bars are redrawn from it after a change.
 */
#include "game/menus/shop/shop_scene_controller.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/scene_ids.h"
#include "game/core/text_catalogue.h"
#include "game/menus/shop/shop_scene_texts.h"
#include "game/runflow/panels.h"
#include "game/services/video_service.h"

namespace game {

using namespace eng::literals;

namespace {

// Indexed by n - 1 for booster n, so the order must follow e1 to e5 and the count must match
// kBoosters. Booster 3 takes the text at index 2, the clock's.
const TextKey* const kLabels[] = {&texts::kShopSceneMagnet, &texts::kShopSceneShield, &texts::kShopSceneClock,
                                  &texts::kShopSceneScoreMultiplier, &texts::kShopSceneCoinMultiplier};
// drawLevel uses the indices 0 to kMaxLevel - 1, so a higher top level needs more names here.
constexpr const char* kSegments[] = {"0", "1", "2", "3", "4"};

struct PageInfo {
    const char* tab;       // under downs
    const char* content;   // the page object
    const char* normal;    // the tab's pictures
    const char* selected;
    eng::Name open;        // its opening and closing states
    eng::Name close;
};

// Maps the page ids 1..3 to rows 0..2: kStorePage (3) gives row 2. Any other id gets the boosters'
// row instead of reading past the table. The table is static, so the returned reference stays good
// after the call.
const PageInfo& page(int id) {
    static const PageInfo kPages[] = {
        {"boost", "items", "textures/store/boosts", "textures/store/boostsf", "boost"_n, "bgo"_n},
        {"coins", "coins", "textures/store/fcoins", "textures/store/fcoinsf", "coins"_n, "cgo"_n},
        {"shop", "shop", "textures/store/store", "textures/store/storef", "store"_n, "sgo"_n},
    };
    const int i = id >= 1 && id <= 3 ? id - 1 : 0;
    return kPages[i];
}

// The same string is a booster's key in the store and the name of its bar group under `boosts`: 3
// gives "e3" for both.
std::string levelKey(int n) { return "e" + std::to_string(n); }

}  // namespace

void ShopSceneController::describe(eng::ClassBuilder<ShopSceneController>& b) {
    b.field("yupi", &ShopSceneController::yupi);
    b.field("bend", &ShopSceneController::bend);
    b.field("boosts", &ShopSceneController::boosts);
    b.field("pageId", &ShopSceneController::pageId);
    b.field("powerId", &ShopSceneController::powerId);
    b.message<&ShopSceneController::PressedButton>("PressedButton");
    b.message<&ShopSceneController::UpgradeBooster>("UpgradeBooster");
    b.message<&ShopSceneController::UpgradeFreeCoin>("UpgradeFreeCoin");
    b.message<&ShopSceneController::WhichPage>("WhichPage");
    b.message<&ShopSceneController::SetBoostPage>("SetBoostPage");
    b.message<&ShopSceneController::SetCoinsPage>("SetCoinsPage");
    b.message<&ShopSceneController::SetStorePage>("SetStorePage");
    b.message<&ShopSceneController::SetHaven>("SetHaven");
    // A second message for the same method: ShopHeadManager sends UpdateAssets to its root object
    // after a grant, and the answer here is to read the counters anew.
    b.message<&ShopSceneController::SetHaven>("UpdateAssets");
}

ClassValues& ShopSceneController::values() const { return rt().context<ClassValues>(); }

// The texts in the language read when the scene started.
std::string_view ShopSceneController::text(const TextKey& key) const { return gameTexts(rt()).get(key, lan); }

void ShopSceneController::start() {
    // Read before the first call of text, which looks up its keys in this language.
    lan = rt().store().getInt("lan");
    panels::setText(object().find("downs/boost/txt"), text(texts::kShopSceneBoost));
    panels::setText(object().find("downs/home/txt"), text(texts::kShopSceneHome));
    panels::setText(object().find("downs/coins/txt"), text(texts::kShopSceneCoins));
    panels::setText(object().find("downs/shop/txt"), text(texts::kShopSceneStore));
    SetHaven();
    pageId = rt().store().getInt("shoppage") == 1 ? kCoinsPage : kBoostPage;
    // Every tab starts unlit, so WhichPage has just the current one to light.
    for (int p = kBoostPage; p <= kStorePage; ++p) tabPicture(p, false);
    WhichPage();
}

void ShopSceneController::SetHaven() {
    const eng::KeyValueStore& store = rt().store();
    // These copies serve the counters; an exchange reads the store again before it compares or
    // writes.
    gcnt = store.getInt("gold");
    pcnt = store.getInt("pizza");
    panels::setNumber(object().find("ups/gold/txt"), gcnt);
    panels::setNumber(object().find("ups/pizza/txt"), pcnt);
}

void ShopSceneController::update() {
    ClassValues& v = values();
    // The shop's free-coin video, asked for by this scene's upgrades.
    if (v.shopVideoState == 2) {
        // Both steps run in one update: state 2 is cleared and becomes shopSceneVideo 4, and the
        // test below sees that 4 at once. Clearing each value as it is taken keeps the next frame
        // from paying the same reward again.
        v.shopVideoState = 0;
        v.shopSceneVideo = 4;
    }
    if (v.shopSceneVideo == 4) {
        v.shopSceneVideo = 0;
        grant();
    }
}

// ---- pages ------------------------------------------------------------------

void ShopSceneController::PressedButton(const std::string& name) {
    if (name == "home") rt().requestScene(kHomeScene);
    else if (name == "boost") changePage(kBoostPage);
    else if (name == "coins") changePage(kCoinsPage);
    else if (name == "shop") changePage(kStorePage);
}

void ShopSceneController::changePage(int next) {
    if (next == pageId) return;
    // Must come before pageId changes, because it unlights the tab that pageId names.
    SetDefImage();
    pageId = next;
    // The page that shows closes; its clip's end opens the new one.
    for (int p = kBoostPage; p <= kStorePage; ++p) {
        // The return leaves the opening to the clip. When no page is shown there is no clip to
        // end, so the call after the loop opens the new page at once.
        if (panels::shown(object().child(page(p).content))) {
            panels::play(&object(), page(p).close);
            return;
        }
    }
    WhichPage();
}

void ShopSceneController::SetDefImage() { tabPicture(pageId, false); }

void ShopSceneController::tabPicture(int p, bool selected) {
    const PageInfo& info = page(p);
    eng::GameObject* tab = object().find(std::string("downs/") + info.tab + "/head");
    panels::setPicture(rt(), tab, selected ? info.selected : info.normal);
}

void ShopSceneController::WhichPage() {
    // pageId is read here and not when the closing began, so after two quick presses the page
    // pressed last is the one that opens.
    tabPicture(pageId, true);
    panels::play(&object(), page(pageId).open);
    if (eng::AudioSource* s = bend.get()) s->play();
}

void ShopSceneController::SetBoostPage() {
    panels::setText(object().find("items/bg/cap/txt"), text(texts::kShopSceneBoost));
    // The names and bars are filled on the first opening; afterwards grant redraws the one bar it
    // raises. The title above is written each time.
    if (setbosster == 1) return;
    setbosster = 1;
    const eng::KeyValueStore& store = rt().store();
    for (int n = 1; n <= kBoosters; ++n) {
        eng::GameObject* group = boosts ? boosts->child(levelKey(n)) : nullptr;
        if (!group) continue;
        panels::setText(group->child("cap"), text(*kLabels[n - 1]));
        drawLevel(n, store.getInt(levelKey(n)));
    }
}

// The first `level` segments of the booster's bar are lit; segments the
// scene does not have are skipped.
void ShopSceneController::drawLevel(int n, int level) {
    eng::GameObject* group = boosts ? boosts->child(levelKey(n)) : nullptr;
    if (!group) return;
    // Level 3 shows the fills of segments 0, 1 and 2 and hides those of 3 and 4. Level 0 hides
    // them all, and a value above kMaxLevel just gives a full bar.
    for (int s = 0; s < kMaxLevel; ++s) {
        eng::GameObject* segment = group->child(kSegments[s]);
        eng::GameObject* fill = segment ? segment->child("in") : nullptr;
        if (!fill) continue;
        if (s < level) panels::show(fill);
        else panels::hide(fill);
    }
}

void ShopSceneController::SetCoinsPage() {
    panels::setText(object().find("coins/bg/cap/txt"), text(texts::kShopSceneCoinsTitle));
}

void ShopSceneController::SetStorePage() {
    panels::setText(object().find("shop/bg/cap/txt"), text(texts::kShopSceneStore));
}

// ---- upgrades and the exchange ----------------------------------------------

// A booster at its top level takes no more videos (its bar is full).
void ShopSceneController::UpgradeBooster(int n) {
    // Keeps powerId within the boosters: a 10 let through here would be paid by grant as
    // kCoinGrant.
    if (n < 1 || n > kBoosters) return;
    if (rt().store().getInt(levelKey(n)) >= kMaxLevel) return;
    requestVideo(n);
}

void ShopSceneController::UpgradeFreeCoin(int kind) {
    eng::KeyValueStore& store = rt().store();
    const int gold = store.getInt("gold");
    const int pizza = store.getInt("pizza");
    switch (kind) {
        // The two video kinds return without a refresh, since nothing is paid until the reward
        // comes; grant refreshes and plays the sound then.
        case 1: requestVideo(kPizzaGrant); return;
        case 2: requestVideo(kCoinGrant); return;
        case 3:
            // Exactly five pizzas are enough. With 7 pizzas and 1,200 coins the exchange leaves 2
            // pizzas and 6,200 coins.
            if (pizza < kExchangePizza) return;
            {
                // The two writes are one exchange, so they share a batch; its scope closes before
                // SetHaven reads the new counts.
                eng::StoreBatch swap(store);
                store.setInt("gold", gold + kExchangeCoins);
                store.setInt("pizza", pizza - kExchangePizza);
            }
            break;
        case 4:
            // The way back at the same rate: 5,000 coins become five pizzas, and 4,999 are
            // refused.
            if (gold < kExchangeCoins) return;
            {
                eng::StoreBatch swap(store);
                store.setInt("pizza", pizza + kExchangePizza);
                store.setInt("gold", gold - kExchangeCoins);
            }
            break;
        default: return;
    }
    SetHaven();
    if (eng::AudioSource* s = yupi.get()) s->play();
}

void ShopSceneController::requestVideo(int power) {
    // Set before the request, since the reward state does not say what it is for and grant goes by
    // powerId.
    powerId = power;
    requestRewardedVideo(rt(), kShopFreeCoin);
}

void ShopSceneController::grant() {
    eng::KeyValueStore& store = rt().store();
    if (powerId >= 1 && powerId <= kBoosters) {
        const int level = store.getInt(levelKey(powerId));
        // Read again because the level may have changed since UpgradeBooster checked it. Level 4
        // becomes 5 and lights the last segment; at 5 nothing is stored, so a grant cannot push it
        // past kMaxLevel.
        if (level < kMaxLevel) {
            store.setInt(levelKey(powerId), level + 1);
            drawLevel(powerId, level + 1);
        }
    } else if (powerId == kCoinGrant) {
        store.setInt("gold", store.getInt("gold") + kVideoCoins);
    } else if (powerId == kPizzaGrant) {
        store.setInt("pizza", store.getInt("pizza") + 1);
    }
    SetHaven();
    if (eng::AudioSource* s = yupi.get()) s->play();
}

}  // namespace game
