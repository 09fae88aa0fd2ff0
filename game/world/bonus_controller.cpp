/*
 * Decides when a block gets a bonus and of which kind. CheckBonusObject is handed a block and,
 * once the interval has run out, takes the next kind from the current pack and sends it to the
 * block as SetBonusObject. A used-up pack is replaced at once: by a letter pack while the word of
 * the day is incomplete, by a random one after that. start() has to run first, as it sets the
 * timer and the first pack.
 */
#include "game/world/bonus_controller.h"

#include <algorithm>

#include "engine/runtime.h"

namespace game {

using namespace eng::literals;

void BonusController::describe(eng::ClassBuilder<BonusController>& b) {
    b.field("firstBonusTime", &BonusController::firstBonusTime);
    b.field("bonusFrequency", &BonusController::bonusFrequency);
    b.message<&BonusController::CheckBonusObject>("CheckBonusObject");
}

int BonusController::now() const { return static_cast<int>(rt().clock.realTime()); }

void BonusController::start() {
    missid = rt().store().getInt("missid");
    sinceTimer = now();
    bonusType = -1;
    firstBonusTime -= kHeadStart;
    typeLimit = 5;
    checkWord();
    makePack();
    ticketOrder = rt().random.range(2, 5);
}

namespace {

// Letters, not bytes: a word may hold letters beyond ASCII.
int letterCount(const std::string& word) {
    int n = 0;
    for (const char c : word)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++n;
    return n;
}

}  // namespace

// A missing word has no letters, so it counts as complete.
void BonusController::checkWord() {
    const int letters = letterCount(rt().store().getString("wordofday"));
    wordOk = rt().store().getInt("useword") >= letters ? 1 : 0;
}

std::vector<int> BonusController::letterPack(int useword) {
    switch (useword) {
        case 0: return {kLetter, 0, 2};
        case 1: return {kLetter, 1, 2};
        case 2: return {kLetter, 3, 0};
        case 3: return {kLetter, 1, 2};
        case 4: return {kLetter, 3, 0, 1};
        case 5: return {kLetter, 2, 0, 1};
        default: return {kLetter, 0, 2, 1};
    }
}

void BonusController::makePack() {
    barrayCnt = 0;
    // Once wordOk is 1 the store is not asked again here, so the packs stay random.
    if (wordOk == 0) checkWord();
    if (wordOk == 0) {
        bonusTypes = letterPack(rt().store().getInt("useword"));
        typeLimit = static_cast<int>(bonusTypes.size());
        return;
    }
    randomPack();
}

// The four kinds in random order; never the kind placed last first, so two
// packs do not repeat a kind across their seam.
void BonusController::randomPack() {
    typeLimit = kRandomKinds;
    bonusTypes.assign(kRandomKinds, -1);
    for (int i = 0; i < kRandomKinds; ++i) {
        const auto first = bonusTypes.begin();
        int k = 0;
        do {
            k = rt().random.range(0, kRandomKinds);
        } while (std::find(first, first + i, k) != first + i);
        bonusTypes[static_cast<std::size_t>(i)] = k;
    }
    // The kinds in a pack are all different, so after the reversal another kind stands first.
    if (bonusTypes.front() == lastType) std::reverse(bonusTypes.begin(), bonusTypes.end());
    ++packCount;
}

void BonusController::CheckBonusObject(eng::GameObject* block) {
    const int t = now();
    const int interval = bonusCnt == 0 ? firstBonusTime : bonusFrequency;
    // The test is strict: after a bonus at 100 with a frequency of 20, the next can come at 121.
    if (t <= sinceTimer + interval) return;
    sinceTimer = t;
    lastBlock = eng::ObjRef(block);
    chooseKind();
    ++bonusCnt;
}

void BonusController::chooseKind() {
    int k = kNoKind;
    if (barrayCnt < static_cast<int>(bonusTypes.size())) k = bonusTypes[static_cast<std::size_t>(barrayCnt)];
    ++barrayCnt;
    // packCount already includes the random pack in use, so the swap falls in the pack whose
    // number is ticketOrder.
    if (k == kTicketSwap && ticketOrder == packCount) k = kTicket;
    bonusType = k;
    eng::send(lastBlock, "SetBonusObject"_n, k);
    // Set before makePack, so that randomPack compares with the kind just placed.
    lastType = k;
    if (barrayCnt >= typeLimit) makePack();
}

}  // namespace game
