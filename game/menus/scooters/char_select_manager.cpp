/*
 * Runs the scooter scene's canvas from two indices: the scooter shown (currentCharId) and the
 * scooter in use (scoud). awake loads them and the balances from the store, then start fills the
 * texts and places the row of models to match. Presses arrive by button name and become scene
 * changes, messages to the row or a purchase. The row reports its moves through SwippingChar,
 * which only redraws and sends nothing back, so the two never echo each other.
 */
#include "game/menus/scooters/char_select_manager.h"

#include "engine/runtime.h"
#include "game/core/scene_ids.h"
#include "game/core/text_catalogue.h"
#include "game/menus/scooters/scooter_texts.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

// Values that openShop stores under "shoppage".
constexpr int kFreeCoinsPage = 1;
constexpr int kBoostsPage = 0;

// For scooter 2 this gives "scs2"; a stored 1 there marks it as bought.
std::string scooterKey(int k) { return "scs" + std::to_string(k); }

}  // namespace

void CharSelectManager::describe(eng::ClassBuilder<CharSelectManager>& b) {
    b.field("yupi", &CharSelectManager::yupi);
    b.field("chooster", &CharSelectManager::chooster);
    b.field("gcnt", &CharSelectManager::gcnt);
    b.field("pcnt", &CharSelectManager::pcnt);
    b.field("scoud", &CharSelectManager::scoud);
    b.field("currentCharId", &CharSelectManager::currentCharId);
    b.message<&CharSelectManager::PressedButton>("PressedButton");
    // Messages are matched by name, so this spelling must stay the same as in the row's send.
    b.message<&CharSelectManager::SwippingChar>("SwippingChar");
    b.message<&CharSelectManager::GetForCoin>("GetForCoin");
    b.message<&CharSelectManager::GetForPizza>("GetForPizza");
}

void CharSelectManager::awake() {
    // The row advances one slide step per frame, so this rate also sets its speed: 22 steps at 60
    // frames a second take about 0.37 seconds.
    rt().clock.setTargetFrameRate(60);
    const eng::KeyValueStore& store = rt().store();
    gcnt = store.getInt("gold");
    pcnt = store.getInt("pizza");
    // A stored value the row does not have shows the first scooter.
    scoud = store.getInt("scoud");
    if (scoud < 0 || scoud > 3) scoud = 0;
    currentCharId = scoud;
}

void CharSelectManager::start() {
    // Must be read before the first showCurrent, which may move the text to x 0 and so lose the
    // place the scene gave it.
    if (const eng::GameObject* txt = object().find("left/price/txt")) besideCoinX_ = txt->localPosition().x;
    const eng::KeyValueStore& store = rt().store();
    const eng::Runtime& r = rt();
    txts = {std::string(gameText(r, texts::kScooterHome)), std::string(gameText(r, texts::kScooterBoosts)),
            std::string(gameText(r, texts::kScooterSelect)), std::string(gameText(r, texts::kScooterSelected))};
    panels::setText(object().find("downs/home/txt"), txts[0]);
    panels::setText(object().find("downs/boost/txt"), txts[1]);
    panels::setText(object().find("left/wrnng/txt"), gameText(r, texts::kScooterNotEnough));
    panels::setText(object().find("title"), gameText(r, texts::kScooterTitle));
    drawCounters();
    for (int k = 0; k < kScooters; ++k) {
        names[static_cast<std::size_t>(k)] = kNames[static_cast<std::size_t>(k)];
        // Scooter 0 needs no key, and a key for 4 to 6 is ignored. With "scs1" at 1 and "scs2"
        // unset, scooter 1 reads Select and scooter 2 reads 60000.
        const bool owned = k == 0 || (buyable(k) && store.getInt(scooterKey(k)) == 1);
        prices[static_cast<std::size_t>(k)] = owned ? txts[2] : std::to_string(kPrices[static_cast<std::size_t>(k)]);
    }
    // Comes after the loop, which would otherwise overwrite it with Select or a price.
    prices[static_cast<std::size_t>(scoud)] = txts[3];
    eng::send(chooster, "SelectedDown"_n, currentCharId);
    showCurrent();
}

void CharSelectManager::drawCounters() {
    panels::setNumber(object().find("ups/gld/txt"), gcnt);
    panels::setNumber(object().find("ups/pzz/txt"), pcnt);
}

// Draws from the prepared names and prices, so a caller changes those arrays or currentCharId
// first.
void CharSelectManager::showCurrent() {
    const auto k = static_cast<std::size_t>(currentCharId);
    panels::setText(object().find("left/name"), names[k]);
    eng::GameObject* txt = object().find("left/price/txt");
    panels::setText(txt, prices[k]);
    // The coin shows beside a price, not beside Select / Selected, which
    // stand alone in the middle of the button.
    const bool price = prices[k] != txts[2] && prices[k] != txts[3];
    eng::GameObject* coin = object().find("left/price/coin");
    if (price) panels::show(coin);
    else panels::hide(coin);
    if (txt) {
        eng::Vec3 at = txt->localPosition();
        at.x = price ? besideCoinX_ : 0;
        txt->setLocalPosition(at);
    }
    // Each redraw clears the notice, so it lasts only until another scooter is shown or chosen.
    panels::hide(object().find("left/wrnng"));
}

void CharSelectManager::PressedButton(const std::string& name) {
    if (name == "home") {
        rt().requestScene(kHomeScene);
    } else if (name == "boost") {
        openShop(kBoostsPage);
    } else if (name == "price") {
        pressPrice();
    } else if (name == "lf") {
        // Only a request: currentCharId stays as it is until the row answers with SwippingChar,
        // and at the first scooter no answer comes.
        eng::send(chooster, "SwipePrevious"_n);
    } else if (name == "rh") {
        eng::send(chooster, "SwipeNext"_n);
    } else if (name.size() == 1 && name[0] >= '0' && name[0] < '0' + kScooters) {
        // A single digit from "0" to "6" reaches this point; "7" or "10" matches no branch and
        // does nothing.
        const int k = name[0] - '0';
        if (k == currentCharId) return;
        currentCharId = k;
        eng::send(chooster, "SelectedDown"_n, k);
        showCurrent();
    }
}

void CharSelectManager::SwippingChar(int k) {
    // The index goes straight into the names and prices arrays, so one outside 0 to 6 is dropped.
    if (k < 0 || k >= kScooters) return;
    currentCharId = k;
    showCurrent();
}

void CharSelectManager::pressPrice() {
    const int k = currentCharId;
    // The scooter in use needs no action, and 4 to 6 stop here because their prices are for show.
    if (k == scoud || k > 3) return;
    if (k == 0 || rt().store().getInt(scooterKey(k)) == 1) {
        choose(k);
        return;
    }
    const int price = kPrices[static_cast<std::size_t>(k)];
    eng::KeyValueStore& store = rt().store();
    // The stored balance decides, not the copy taken in awake. Exactly the price is enough: 15000
    // coins buy scooter 1 and leave 0.
    gcnt = store.getInt("gold");
    if (gcnt < price) {
        // Nothing is bought; the notice says why.
        panels::show(object().find("left/wrnng"));
        return;
    }
    {
        eng::StoreBatch purchase(store);  // the coins, the scooter and the choice together
        gcnt -= price;
        store.setInt("gold", gcnt);
        store.setInt(scooterKey(k), 1);
        // Called while the batch is open, so that its "scoud" write belongs to the purchase.
        choose(k);
    }
    if (eng::AudioSource* s = yupi.get()) s->play();
    drawCounters();
}

void CharSelectManager::choose(int k) {
    // Uses the old scoud, so it must run before the assignment below. Going from 0 to 2, entry 0
    // becomes Select and entry 2 Selected.
    prices[static_cast<std::size_t>(scoud)] = txts[2];
    prices[static_cast<std::size_t>(k)] = txts[3];
    scoud = k;
    rt().store().setInt("scoud", k);
    showCurrent();
}

void CharSelectManager::GetForCoin() { openShop(kFreeCoinsPage); }
void CharSelectManager::GetForPizza() { openShop(kFreeCoinsPage); }

void CharSelectManager::openShop(int page) {
    // Stored before the scene is requested, so the page number is in place when the shop loads.
    rt().store().setInt("shoppage", page);
    rt().requestScene(kShopScene);
}

}  // namespace game
