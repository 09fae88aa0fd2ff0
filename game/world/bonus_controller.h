#pragma once
// On the course root: now and then puts a pickup into a block just laid. A
// timer in real seconds says when; packs of pickup kinds drawn at random say
// which. While the word of the day is incomplete every pack starts with its
// next letter, and one random pack of the run carries a ticket.
#include <string>
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class BonusController : public eng::ComponentOf<BonusController> {
public:
    static constexpr const char* kClassName = "BonusController";
    static void describe(eng::ClassBuilder<BonusController>& b);

    static constexpr int kLetter = 4;
    static constexpr int kTicket = 8;
    static constexpr int kTicketSwap = 3;  // the kind a ticket takes the place of
    static constexpr int kNoKind = 40;     // places nothing
    static constexpr int kRandomKinds = 4;
    static constexpr int kHeadStart = 5;   // taken off the first wait

    // Set in the scene.
    int firstBonusTime = 0;  // seconds before the first bonus
    int bonusFrequency = 0;  // seconds between later bonuses

    int sinceTimer = 0;  // real second of the start or of the last bonus
    int bonusCnt = 0;
    std::vector<int> bonusTypes;  // the pack in use
    int barrayCnt = 0;            // next place in the pack
    int typeLimit = 5;
    int bonusType = -1;  // kind chosen last
    int lastType = -1;   // kind placed last
    int ticketOrder = 0;  // the random pack (2, 3 or 4) whose kind 3 becomes a ticket
    int packCount = 0;    // random packs made
    int wordOk = 0;       // 1 once the word of the day is complete
    int missid = 0;
    eng::ObjRef lastBlock;

    // The fixed pack while the word has this many letters collected.
    static std::vector<int> letterPack(int useword);

    void start() override;

    void CheckBonusObject(eng::GameObject* block);

private:
    int now() const;
    void checkWord();
    void makePack();
    void randomPack();
    void chooseKind();
};

}  // namespace game
