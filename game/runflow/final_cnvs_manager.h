#pragma once
// The results screen (the canvas "results", endCnvs of the run's camera).
// It counts the run's score up from 0 while a bar fills toward the next
// score multiplier level ("scrmltp"); each time the bar fills, the level
// rises by one (the multiplier digits "mp" play "chng") and the bar starts
// again with the score still to count. Then it counts the run's coins. A
// bonus video grants 500 coins; the buttons lead home, to a new run or retry.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/time/routines.h"
#include "engine/ui/ui_elements.h"

namespace game {

struct ClassValues;

class FinalCnvsManager : public eng::ComponentOf<FinalCnvsManager> {
public:
    static constexpr const char* kClassName = "FinalCnvsManager";
    static void describe(eng::ClassBuilder<FinalCnvsManager>& b);

    static constexpr int kIdle = 0;
    static constexpr int kCountingScore = 1;
    static constexpr int kCountingCoins = 2;
    static constexpr int kBonusCoins = 500;
    static constexpr int kBonusSteps = 50;

    // Set in the scene.
    eng::CompRef<eng::Text> scrArea;   // the score counter ("mp" is its sibling)
    eng::CompRef<eng::Text> goldArea;  // the coin counter
    eng::CompRef<eng::Text> rcrdArea;  // the best score, when the layout shows it
    eng::CompRef<eng::Image> scrBar;   // the multiplier bar
    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;      // the counter sting
    eng::SoundRef twinkle;  // the bonus sting

    int pscore = 0;    // the run's score
    int pcollect = 0;  // the run's coins, at least 1
    int cntsc = 0;     // score shown so far
    int cntcl = 0;     // coins shown so far
    int scnt = 0;      // counting steps
    int sayid = kIdle;
    int sceneActive = 0;  // 1 while the level-up plays: counting waits
    int fcreenType = 0;   // screen shape class
    float totalScore = 0;   // score carried into the current bar
    float targetScore = 0;  // score that fills the bar at the current level; 0 until set
    float crryRate = 0;     // bar fill at the start
    float trgtRate = 0;     // bar fill the count is heading for
    float cntrRate = 0;     // fill added per counting step
    float barFill = 0;      // the bar as it stands
    int addedScore = 0;     // score beyond the level when the bar filled

    void awake() override;
    void update() override;
    bool validateData(eng::Runtime& rt, std::string& error) const;

    void SetStatics(const std::vector<int>& sts);
    void EnableCounter();
    void EnableGoldCntr() { SetBarNewTarget(); }
    void PressedButton(const std::string& name);
    void CheckRatio();
    void CheckAdReady();
    void SetBarNewTarget();
    // The record panel in place of the results for a few seconds (a run
    // that beat the record), then the results again.
    void CheckHighScore();
    void CheckMp();
    static constexpr float kRecordSeconds = 2.5f;

    // Score counted per step: the score over the steps, at least 1 so a
    // small score still ends.
    int scoreStep() const;

private:
    ClassValues& values() const;
    eng::GameObject* multiplier() const;
    bool barFilled();
    void countScore();
    void countCoins();
    void writeBar();
    void sting();

    int barBase_ = 0;  // the score shown when the bar last started

private:
    eng::Routine recordShown();
};

}  // namespace game
