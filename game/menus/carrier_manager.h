#pragma once
// The character page. While the page is open it shows the browsed rider on
// the home showcase's scooter, draws the page for it (name, price or select
// button, outfit panel, the tick on its icon) and answers the page's
// buttons: "lf"/"rh" browse (the carrier's slide clips "mrght"/"mlft" end
// with GoneRight/GoneLeft), "ch0".."ch11" jump to a rider, "price" buys a
// locked rider with coins or makes an owned one the player's rider
// ("actcharid", which the run and the showcase read).
//
// Swipes across the middle of the screen browse too, as do the A/D (arrow)
// keys; Escape closes the page (BackKey on cswex). Closing puts the player's own rider back on
// the showcase.
//
// The riders' states live in the profile as "statechars", twelve entries of
// 1 (owned) or 0 (locked), each followed by ';'.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"
#include "engine/time/routines.h"

namespace game {

class MenuScooter;

class CarrierManager : public eng::ComponentOf<CarrierManager> {
public:
    static constexpr const char* kClassName = "CarrierManager";
    static void describe(eng::ClassBuilder<CarrierManager>& b);

    static constexpr int kCount = 12;
    static constexpr std::string_view kDefaultStates = "1;0;0;0;0;0;0;0;0;0;0;0;";

    // Set in the scene.
    std::vector<eng::ObjRef> arrws;        // [0] left, [1] right
    eng::ObjRef price;                     // the price / select button, with "cnt" and "sec"
    eng::ObjRef upper;                     // the page's coin bar (CharSelectUpper)
    eng::ObjRef wrnng;                     // the not-enough-coins notice
    eng::ObjRef charbar;                   // the icon bar, icons "ch0".."ch11" each with a "tick"
    eng::CompRef<eng::AudioSource> sfx;
    std::vector<eng::SoundRef> clp;        // [0] bought, [1] not enough, [2] confetti, [3] swipe
    std::vector<eng::SpriteRef> dbtns;     // the price button: [0] normal, [1] selected
    std::vector<eng::SpriteRef> outfits;   // the outfit buttons' pictures, two per rider with a second outfit
    eng::PrefabRef movies;                 // the purchase effect, made under `price`
    eng::ObjRef cnft;                      // the confetti
    std::string showcase = "stage/showcase";  // the home showcase, found when the page opens

    // Its own.
    int characterid = 0;  // the browsed rider
    int firstchar = 1;    // 1 until the page's first redraw
    int pressclth = 0;    // the outfit asked for: 0 first, 1 second
    std::vector<int> stateofchars;
    int m_isHoldActive = 0;
    eng::Vec3 m_firstPressPos;
    int swipLmtx = 48;    // a move this far (pixels) while held is a swipe
    int swipex = 48;      // a lift this far from the start is a swipe
    int verLimit = 0;     // screen height / 16
    float diffx = 0;      // what the icon bar still has to scroll
    int nmtype = 0;       // 1 while the name block sits high (rider 6)

    // The price of a rider in coins (0 for the free one and any other index).
    static int priceOf(int c);
    // The riders' states from the profile's text: twelve entries, 1 owned.
    static std::vector<int> readStates(std::string_view saved);
    // The bar scroll for rider c from the bar's x (0 when the bar stays).
    static float barScroll(int c, float x);

    void onEnable() override { EnableCarrier(); }
    void onDisable() override { DisableCarrier(); }
    void update() override;

    void EnableCarrier();
    void DisableCarrier();
    void PressedButton(const std::string& name);
    void ChangeContent();
    void SetDefaultArrows();
    void GoneLeft() { stepTo(characterid + 1, true, eng::Name("lftm")); }
    void GoneRight() { stepTo(characterid - 1, true, eng::Name("rghtm")); }
    void SendRight();
    void SendLeft();
    void UnlockCharacter();

private:
    int active() const;
    bool owned(int c) const;
    eng::GameObject* icon(int c) const;
    void stepTo(int c, bool slide, eng::Name arrive);
    void showRider(int c);
    void makeActive(int c);
    void showSelected(bool selected);
    void setTick(int c, bool on);
    void placeName(int c);
    void setOutfits(int c);
    MenuScooter* stand() const;
    eng::GameObject* shownModel() const;
    void wearOutfit(int outfit);
    void readSwipe();
    void readKeys();
    void scrollBar();
    // Upright the whole icon bar shows (two rows of six, its portrait
    // layout), so it stays put; on a wide screen it scrolls.
    bool barScrolls() const;
    void playClip(std::size_t i);
    eng::Routine confetti();

    std::uint64_t confettiRoutine_ = 0;
    bool open_ = false;
};

}  // namespace game
