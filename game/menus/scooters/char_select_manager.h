#pragma once
// The scooter scene's canvas: the counters, the shown scooter's name and
// its price button, buying scooters 1 to 3 with coins and choosing the one
// in use ("scoud", which the next run rides). Scooters 4 to 6 show a price
// and cannot be bought. The row of models (`chooster`, SelectSceneManager)
// tells it which scooter is shown (SwippingChar).
//
//   ups/gld/txt, ups/pzz/txt      coins and pizza
//   downs/home, downs/boost       back home, the shop scene
//   left/name, left/price/txt     the shown scooter; the price button "price"
//   left/wrnng                    not enough coins for the shown scooter
//   lf, rh, sel/0..6              the previous / next scooter, a scooter
//
// Escape presses "home" (BackKey).
#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class CharSelectManager : public eng::ComponentOf<CharSelectManager> {
public:
    static constexpr const char* kClassName = "CharSelectManager";
    static void describe(eng::ClassBuilder<CharSelectManager>& b);

    static constexpr int kScooters = 7;
    static constexpr std::array<const char*, kScooters> kNames = {"FIRE DRAGON", "SWEETY GIRL", "RAPPER", "NEONMAN",
                                                                   "?", "?", "?"};
    static constexpr std::array<int, kScooters> kPrices = {0, 15000, 60000, 100000, 150000, 200000, 250000};
    // The scooters that can be bought (1..3) have a purchase key "scs" + k.
    static bool buyable(int k) { return k >= 1 && k <= 3; }

    eng::CompRef<eng::AudioSource> yupi;  // the purchase sound
    eng::ObjRef chooster;                 // the row of models
    std::array<std::string, kScooters> names;
    std::array<std::string, kScooters> prices;
    int gcnt = 0;
    int pcnt = 0;
    int cid = 0;
    int scoud = 0;           // the scooter in use
    int currentCharId = 0;   // the scooter shown
    std::array<std::string, 4> txts;  // home, boosts, select, selected

    void awake() override;
    void start() override;

    void PressedButton(const std::string& name);
    void SwippingChar(int k);
    void GetForCoin();
    void GetForPizza();

private:
    void drawCounters();
    void showCurrent();
    void pressPrice();
    void choose(int k);
    void openShop(int page);

    float besideCoinX_ = 0;  // the price text's place beside the coin, as the scene puts it
};

}  // namespace game
