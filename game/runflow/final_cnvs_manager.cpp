/*
 * Counts the run's score and then its coins up, one step per update, while a bar follows the score
 * toward the next multiplier level. SetStatics must come first, since it sets the amounts and the
 * bar's target; EnableCounter then sets sayid, which selects the count that update advances. When
 * the bar fills, sceneActive halts update until the digits' clip leads through EnableGoldCntr to
 * SetBarNewTarget, which resumes with the rest of the score. The carried score and the bonus coins
 * are stored ahead of the counters that show them.
 */
#include "game/runflow/final_cnvs_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/saturating.h"
#include "game/core/scene_ids.h"
#include "game/runflow/multiplier_levels.h"
#include "game/runflow/panels.h"
#include "game/services/video_service.h"

namespace game {

using namespace eng::literals;

namespace {

// Higher scores get more steps, but each step also grows: 1000 counts in steps of 1000 / 24 = 41,
// 5000 in steps of 5000 / 40 = 125.
int stepsFor(int score) { return score < 1024 ? 24 : score < 4096 ? 32 : score < 8192 ? 40 : 48; }

}  // namespace

void FinalCnvsManager::describe(eng::ClassBuilder<FinalCnvsManager>& b) {
    b.field("scrArea", &FinalCnvsManager::scrArea);
    b.field("goldArea", &FinalCnvsManager::goldArea);
    b.field("rcrdArea", &FinalCnvsManager::rcrdArea);
    b.field("scrBar", &FinalCnvsManager::scrBar);
    b.field("sfx", &FinalCnvsManager::sfx);
    b.field("clp", &FinalCnvsManager::clp);
    b.field("twinkle", &FinalCnvsManager::twinkle);
    b.message<&FinalCnvsManager::SetStatics>("SetStatics");
    b.message<&FinalCnvsManager::EnableCounter>("EnableCounter");
    b.message<&FinalCnvsManager::EnableGoldCntr>("EnableGoldCntr");
    b.message<&FinalCnvsManager::PressedButton>("PressedButton");
    b.message<&FinalCnvsManager::CheckRatio>("CheckRatio");
    b.message<&FinalCnvsManager::CheckAdReady>("CheckAdReady");
    b.message<&FinalCnvsManager::SetBarNewTarget>("SetBarNewTarget");
    b.message<&FinalCnvsManager::CheckHighScore>("CheckHighScore");
    b.message<&FinalCnvsManager::CheckMp>("CheckMp");
    b.validate<&FinalCnvsManager::validateData>();
}

// A level-up waits for the multiplier digits' "chng" to end, so a screen
// without them would stop counting for good.
bool FinalCnvsManager::validateData(eng::Runtime& rt, std::string& error) const {
    const eng::GameObject* digits = multiplier();
    const auto* a = digits ? digits->get<eng::Animator>() : nullptr;
    const eng::AnimatorController* clips = a ? rt.animation.controller(a->controller) : nullptr;
    if (clips && clips->state("chng"_n)) return true;
    error = "FinalCnvsManager: scrArea needs a sibling \"mp\" with an Animator that has the state \"chng\"";
    return false;
}

ClassValues& FinalCnvsManager::values() const { return rt().context<ClassValues>(); }

// The digits are found through the score text's parent, so moving either one in the scene breaks
// the level-up; null when any link is absent.
eng::GameObject* FinalCnvsManager::multiplier() const {
    const eng::Text* score = scrArea.get();
    eng::GameObject* box = score ? score->object().parent() : nullptr;
    return box ? box->child("mp") : nullptr;
}

void FinalCnvsManager::sting() {
    if (eng::AudioSource* s = sfx.get(); s && !clp.empty()) s->playOneShot(clp);
}

void FinalCnvsManager::writeBar() {
    if (eng::Image* bar = scrBar.get()) bar->fill = std::clamp(barFill, 0.0f, 1.0f);
}

// ---- coming alive -----------------------------------------------------------

void FinalCnvsManager::awake() {
    CheckRatio();
    CheckAdReady();
}

void FinalCnvsManager::CheckRatio() {
    const float w = static_cast<float>(rt().input.screenWidth());
    const float h = static_cast<float>(std::max(1, rt().input.screenHeight()));
    const float aspect = w / h;
    // Width over height: 1080 x 2400 gives 0.45 and class 1, 1080 x 2160 gives 0.5 and class 2,
    // 3:4 gives 0.75 and class 3, 9:16 gives 0.5625 and class 0. Classes 0 and 3 keep the scene's
    // layout.
    fcreenType = aspect < 0.49f ? 1 : aspect < 0.51f ? 2 : aspect > 0.59f ? 3 : 0;
    if (fcreenType != 1 && fcreenType != 2) return;
    // Tall screens: the rider stands higher and the panel gets its backing.
    if (eng::GameObject* head = object().child("head"))
        head->setLocalPosition(fcreenType == 1 ? eng::Vec3{0, 106, -3700} : eng::Vec3{0, 96, -3640});
    eng::GameObject* panel = object().child("endscene");
    panels::show(panel ? panel->child("dbg") : nullptr);
    if (auto* img = panel && panel->child("downest") ? panel->child("downest")->get<eng::Image>() : nullptr)
        img->setEnabled(false);
    panels::play(panel, "gcome"_n);
}

void FinalCnvsManager::CheckAdReady() {
    // The loading state set up here is undone by FinalLoad::CheckList once videoAdReady becomes 1.
    if (values().videoAdReady != 0) return;
    eng::GameObject* button = object().find("endscene/bonusbg/bideo");
    if (!button) return;
    panels::hide(button->child("icn"));
    panels::hide(button->child("tch"));
    panels::show(button->child("load"));
}

// ---- the run's values -------------------------------------------------------

int FinalCnvsManager::scoreStep() const { return scnt > 0 ? std::max(1, pscore / scnt) : 1; }

void FinalCnvsManager::SetStatics(const std::vector<int>& sts) {
    pscore = sts.size() > 0 ? sts[0] : 0;
    pcollect = sts.size() > 1 && sts[1] != 0 ? sts[1] : 1;
    cntsc = cntcl = 0;
    scnt = stepsFor(pscore);
    eng::KeyValueStore& store = rt().store();
    // The stored carry is read only while no target is set. The store is raised below by the whole
    // score, so reading it on a second call would count that score twice.
    if (targetScore == 0) {
        totalScore = static_cast<float>(store.getInt("crryttlscr"));
        targetScore = static_cast<float>(multiplierLimit(store.getInt("scrmltp")));
        crryRate = totalScore / targetScore;
        barFill = crryRate;
        writeBar();
    }
    barBase_ = 0;
    trgtRate = (totalScore + static_cast<float>(pscore)) / targetScore;
    cntrRate = static_cast<float>(scoreStep()) / targetScore;
    // Stored at once: leaving before the count ends loses nothing.
    store.setInt("crryttlscr", static_cast<int>(totalScore) + pscore);
    if (eng::Text* best = rcrdArea.get()) panels::setGroupedNumber(&best->object(), store.getInt("record"));
}

void FinalCnvsManager::EnableCounter() {
    sayid = kCountingScore;
    sting();
}

// ---- counting ---------------------------------------------------------------

void FinalCnvsManager::update() {
    // This also holds back the bonus video's reward: bonusVideo stays 4 and is handled after
    // SetBarNewTarget clears sceneActive.
    if (sceneActive == 1) return;
    if (sayid == kCountingScore) countScore();
    else if (sayid == kCountingCoins) countCoins();
    ClassValues& v = values();
    // Resetting the value first makes the reward count once, not on every frame.
    if (v.bonusVideo == 4) {
        // The bonus video's reward: 500 coins, counted on from where the counter is.
        v.bonusVideo = 0;
        eng::KeyValueStore& store = rt().store();
        store.setInt("gold", addSaturated(store.getInt("gold"), kBonusCoins));
        if (eng::AudioSource* s = sfx.get(); s && !twinkle.empty()) s->playOneShot(twinkle);
        // Only the counter's goal rises; cntcl stays. From 120 coins shown the goal becomes 620,
        // reached in steps of 620 / 50 = 12.
        pcollect = addSaturated(pcollect, kBonusCoins);
        sayid = kCountingCoins;
        scnt = kBonusSteps;
        sting();
    }
}

// The bar shows the score carried into this level plus what the count has
// shown since the bar started, so it fills exactly when the level's score is
// reached, in the last partial step too. The level-up then carries everything
// beyond the level's score, counted or not, into the next bar.
bool FinalCnvsManager::barFilled() {
    // Summed as whole numbers in long long, so that the test for a full bar does not depend on the
    // rounded fill.
    const long long onBar = static_cast<long long>(totalScore) + (cntsc - barBase_);
    barFill = static_cast<float>(onBar) / targetScore;
    writeBar();
    if (onBar < static_cast<long long>(targetScore)) return false;
    sceneActive = 1;
    // For a target of 1000, 900 carried in and a score of 1000 in steps of 41, the third step
    // shows 123 and puts 1023 on the bar. 23 beyond the target plus 877 not yet counted make
    // addedScore 900.
    addedScore = static_cast<int>(onBar - static_cast<long long>(targetScore)) + (pscore - cntsc);
    panels::play(multiplier(), "chng"_n);  // its end brings EnableGoldCntr
    return true;
}

void FinalCnvsManager::countScore() {
    const int step = scoreStep();
    eng::Text* score = scrArea.get();
    // The last step jumps to the exact score, since the division drops a remainder: with 1000 in
    // steps of 41, 984 is not below 959, so the next value is 1000.
    const bool stepping = cntsc < pscore - step;
    cntsc = stepping ? cntsc + step : pscore;
    if (score) panels::setGroupedNumber(&score->object(), cntsc);
    // The target is 0 before SetStatics, and barFilled divides by it. When the bar fills on the
    // last step, this return leaves sayid on the score, so the next update after the level-up
    // tests the new bar and then moves on to the coins.
    if (targetScore > 0 && barFilled()) return;
    if (stepping) return;
    // The coins reuse the score's step count, lowered when there are fewer coins than steps: 10
    // coins take steps of 1.
    if (pcollect < scnt) scnt = pcollect;
    sayid = kCountingCoins;
    sting();
}

void FinalCnvsManager::countCoins() {
    const int step = scnt > 0 ? std::max(1, pcollect / scnt) : 1;
    eng::Text* coins = goldArea.get();
    // As with the score, the last step lands on the exact amount and ends the count.
    if (cntcl < pcollect - step) {
        cntcl += step;
    } else {
        cntcl = pcollect;
        sayid = kIdle;
    }
    if (coins) panels::setGroupedNumber(&coins->object(), cntcl);
}

// Needs the raised level in the store already, which EndMpHeader::MpUpping writes earlier in the
// same clip; otherwise the old target would be used again.
void FinalCnvsManager::SetBarNewTarget() {
    eng::KeyValueStore& store = rt().store();
    targetScore = static_cast<float>(multiplierLimit(store.getInt("scrmltp")));
    // What the last step counted beyond the old level already stands on the new bar.
    totalScore = static_cast<float>(addedScore - (pscore - cntsc));
    // The bar now measures from the score shown at this moment. In the example above it starts at
    // 900 - 877 = 23 with base 123, and ends at 23 + 877 = 900.
    barBase_ = cntsc;
    crryRate = totalScore / targetScore;
    trgtRate = static_cast<float>(addedScore) / targetScore;
    cntrRate = static_cast<float>(scoreStep()) / targetScore;
    barFill = crryRate;
    writeBar();
    // Replaces the sum stored by SetStatics, as the part that filled the old level is used up.
    store.setInt("crryttlscr", addedScore);
    sceneActive = 0;
    sayid = kCountingScore;
}

// ---- buttons and checks by name ---------------------------------------------

void FinalCnvsManager::PressedButton(const std::string& name) {
    // A name not listed here does nothing.
    if (name == "home") {
        rt().requestScene(kHomeScene);
    } else if (name == "bideo") {
        // No coins are granted here; update pays them when bonusVideo reads 4.
        requestRewardedVideo(rt(), kBonusVideo);
    } else if (name == "go" || name == "next") {
        rt().requestScene(kRunScene);
    } else if (name == "retry") {
        values().timeMission = 0;
        rt().requestScene(kRunScene);
    }
}

void FinalCnvsManager::CheckHighScore() {
    eng::KeyValueStore& store = rt().store();
    // GameCameraManager::finish stores the record before it sends this message, so the write here
    // matters only if point is still higher. The notice reads the store, not point.
    if (store.getInt("record") < values().point) store.setInt("record", values().point);
    panels::hide(object().child("endscene"));
    panels::hide(object().child("head"));
    eng::GameObject* notice = object().child("highscore");
    panels::show(notice);
    // Its title is a caption of the scene (results.newrecord).
    if (notice) panels::setGroupedNumber(notice->child("score"), store.getInt("record"));
    rt().routines.start(*this, recordShown());
}

eng::Routine FinalCnvsManager::recordShown() {
    co_await eng::WaitSeconds{kRecordSeconds};
    panels::hide(object().child("highscore"));
    panels::show(object().child("endscene"));
    panels::show(object().child("head"));
}

void FinalCnvsManager::CheckMp() {
    eng::KeyValueStore& store = rt().store();
    const int carried = addSaturated(store.getInt("crryttlscr"), pscore);
    store.setInt("crryttlscr", carried);
    // Reaching the limit exactly is enough, the same rule as in barFilled.
    if (carried >= multiplierLimit(store.getInt("scrmltp"))) {
        panels::play(multiplier(), "chng"_n);
    } else {
        sayid = kCountingCoins;
        sting();
    }
}

}  // namespace game
