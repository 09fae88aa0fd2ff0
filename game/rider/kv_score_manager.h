#pragma once
// On the HUD's score panel "scr": the one-off bonus of a pickup or a rocket
// start. The bonus grows with the player's lasting score multiplier; it shows
// as a popup ("+ 750") that takes turns in the middle, right and left, and
// joins the score when the popup's clip ends (AddTotalScore).
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class KvScoreManager : public eng::ComponentOf<KvScoreManager> {
public:
    static constexpr const char* kClassName = "KvScoreManager";
    static void describe(eng::ClassBuilder<KvScoreManager>& b);

    enum Place { kMiddle = 0, kLeft = 1, kRight = 2 };

    eng::CompRef<eng::AudioSource> bfx;  // plays clp when a bonus joins the score
    eng::SoundRef clp;
    int scrMp = 100;  // base bonus
    int sxmp = 50;    // bonus step
    int exType = kMiddle;  // where the next popup shows
    int exScore = 0;       // the bonus shown last

    // The base bonus and its step for a lasting multiplier.
    struct Bonus {
        int base;
        int step;
    };
    static Bonus bonusFor(int multiplier);

    void start() override;

    void AddExtraScore(int amount);
    void AddTotalScore();

private:
    ClassValues& values() const;
    void showPopup();
};

}  // namespace game
