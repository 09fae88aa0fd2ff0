/*
 * Draws a random bonus sized by the stored multiplier, shows it, and adds it to the run's points
 * in a separate step. start picks base and step for the multiplier; until then the defaults 100
 * and 50 stand. AddExtraScore and AddTotalScore are linked only by exScore, so the amount added is
 * the one drawn last.
 */
#include "game/rider/kv_score_manager.h"

#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"
#include "game/core/saturating.h"

namespace game {

using namespace eng::literals;

namespace {

// By multiplier / 5; beyond the table (80 and more, or below 0) the last entry.
constexpr std::array<KvScoreManager::Bonus, 17> kBonusTable = {{
    {100, 50},    {300, 100},   {500, 250},   {750, 250},  {1000, 250}, {1250, 250},
    {1500, 250},  {1750, 250},  {2000, 250},  {2000, 500}, {2500, 500}, {2500, 750},
    {2750, 750},  {3250, 750},  {3500, 1000}, {4500, 1500}, {5000, 1500},
}};

constexpr int kSteps = 3;  // a bonus is the base plus 0, 1 or 2 steps

}  // namespace

void KvScoreManager::describe(eng::ClassBuilder<KvScoreManager>& b) {
    b.field("bfx", &KvScoreManager::bfx);
    b.field("clp", &KvScoreManager::clp);
    b.message<&KvScoreManager::AddExtraScore>("AddExtraScore");
    b.message<&KvScoreManager::AddTotalScore>("AddTotalScore");
}

ClassValues& KvScoreManager::values() const { return rt().context<ClassValues>(); }

KvScoreManager::Bonus KvScoreManager::bonusFor(int multiplier) {
    const std::size_t last = kBonusTable.size() - 1;
    // Tested before the division, because -3 / 5 truncates to 0 and would pick the first entry
    // instead of the last.
    if (multiplier < 0) return kBonusTable[last];
    // Multiplier 12 gives index 2, so base 500 and step 250; 80 gives 16, the last entry.
    const auto i = static_cast<std::size_t>(multiplier / 5);
    return kBonusTable[i < last ? i : last];
}

void KvScoreManager::start() {
    int multiplier = rt().store().getInt("scrmltp");
    // A stored 0 counts as no multiplier yet and is written back as 1, so the store and
    // ClassValues agree.
    if (multiplier == 0) {
        multiplier = 1;
        rt().store().setInt("scrmltp", 1);
    }
    values().scrmltp = multiplier;
    const Bonus b = bonusFor(multiplier);
    scrMp = b.base;
    sxmp = b.step;
}

// The amount sent with the message is ignored. With multiplier 12 the result is 500, 750 or 1000.
void KvScoreManager::AddExtraScore(int) {
    exScore = scrMp + rt().random.range(0, kSteps) * sxmp;
    if (eng::GameObject* popup = object().child("exscr"))
        if (auto* t = popup->get<eng::Text>()) {
            t->text = "+ ";
            t->text += std::to_string(exScore);
        }
    showPopup();
}

// exType names the place for this popup and is then moved on, middle to right to left to middle,
// even when there is no animator. The default case covers kLeft and any unexpected value.
void KvScoreManager::showPopup() {
    auto* anim = object().get<eng::Animator>();
    switch (exType) {
        case kMiddle:
            if (anim) anim->play("mddl"_n);
            exType = kRight;
            break;
        case kRight:
            if (anim) anim->play("rght"_n);
            exType = kLeft;
            break;
        default:
            if (anim) anim->play("lft"_n);
            exType = kMiddle;
            break;
    }
}

void KvScoreManager::AddTotalScore() {
    values().point = addSaturated(values().point, exScore);
    if (eng::AudioSource* s = bfx.get()) s->playOneShot(clp);
}

}  // namespace game
