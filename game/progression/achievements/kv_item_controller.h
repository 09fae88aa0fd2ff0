#pragma once
// One achievement of the achievements page, on an object named by its id
// ("0".."14"):
//
//   head/imge/cap        the caption ("Collect 250 Total Golds!")
//   head/imge/levels/0..4  a star per level taken
//   head/gift            the gift's picture; gift/txt its amount, gift/icn
//                        its coin or pizza, gift/war the badge of a level to take
//   head/tch             the press area, live while a level waits
//   bar/in, bar/cnt      the progress bar and "37 / 50" (or "COMPLETED")
//
// A press takes the level: its gift is paid and the next level starts from 0
// in one write; the list plays the gift's movie and the home counters refresh.
#include "engine/core/class_info.h"

namespace game {

class KvItemController : public eng::ComponentOf<KvItemController> {
public:
    static constexpr const char* kClassName = "KvItemController";
    static void describe(eng::ClassBuilder<KvItemController>& b);

    int itemId = 0;
    int itemLvl = 0;
    int goalCount = 0;
    int goalLimit = 0;
    int giftCount = 0;
    int giftType = 0;  // 1 pizza, 0 gold

    void onEnable() override;

    void EnableMe();
    void PressedMe();

private:
    void draw();
};

}  // namespace game
