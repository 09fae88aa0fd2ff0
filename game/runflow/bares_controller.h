#pragma once
// The booster bars of the run HUD ("bares"): two slots, each with the
// booster's icon and a bar that empties while the booster runs. When a bar
// has run out the booster ends: the run state controller and the rider are
// told. The bar's length follows the booster's upgrade level.
//
// A booster without a bar (the shield always, any timed booster while both
// slots are busy) lasts as long as its bar would have and ends the same way.
// A pause or a crash clears everything that runs; what it cleared ends when
// the run goes on (EndCleared), so no booster outlives its bar.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/class_info.h"
#include "engine/core/name.h"

namespace game {

struct ClassValues;

class BaresController : public eng::ComponentOf<BaresController> {
public:
    static constexpr const char* kClassName = "BaresController";
    static void describe(eng::ClassBuilder<BaresController>& b);

    static constexpr int kFirst = 1;   // slot "0"
    static constexpr int kSecond = 2;  // slot "1"

    // The timed boosters a bar can show.
    enum Kind { kMagnet, kDoubleCoins, kDoubleScore, kAcrobat, kShield };

    int magnetId = 0;  // slot of each booster: 1 slot "0", 2 slot "1", 0 none
    int goubleId = 0;
    int soubleId = 0;
    int airacroId = 0;
    std::vector<eng::SpriteRef> imges;  // icons: magnet, double score, double coins, acrobat
    eng::CompRef<eng::Animator> meAnim;
    eng::ObjRef achcmp;   // the word board's notice, which gives way to a bar
    eng::ObjRef booster;  // the rider's trigger volume, told when a booster ends
    eng::Name stateInfo;  // the container's state when a bar ran out last

    // How fast a bar empties for an upgrade level (1 for a booster never upgraded).
    static float barSpeed(Kind kind, int level);

    void SetBooster(eng::GameObject* rider);
    void ShowMagnet();
    void ShowGouble();
    void ShowSouble();
    void ShowAcrobat();
    void ShowShield();
    void ShowClock() {}
    void EnergyFilled(int code);
    void FirstEnded();
    void SecondEnded();
    void FirstGone();
    void SecondGone();
    void ClearBars();
    void ByDest();
    void EndCleared();

    eng::GameObject* slot(int id) const;  // id 1 or 2
    // Seconds left of a booster that runs without a bar (0 for none).
    float timeLeft(int code) const;

    void update() override;

private:
    ClassValues& values() const;
    void show(Kind kind);
    int* idOf(Kind kind);  // null for the shield
    void playFill(int id, eng::Name state);
    void barEnded(int id);
    void slotGone(int id);
    void startUnbarred(Kind kind);
    float duration(Kind kind);
    void endBooster(int code);

    static constexpr std::size_t kCodes = 8;  // booster codes are below this
    std::array<int, 2> live_{};              // code a slot's bar is timing (0: none or ran out)
    std::array<double, kCodes> unbarred_{};  // seconds left, by code
    std::array<bool, kCodes> cleared_{};     // cleared by a pause or a crash, by code
};

}  // namespace game
