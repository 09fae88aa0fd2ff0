#pragma once
// Fills a chest: each time its object is switched on it empties the
// container `newer` and, a second later, drops 32 copies of `item` into it,
// one every 3 seconds, each turned by a random angle; an item falls for 3
// seconds (its own animator) and then stays where it came to rest.
#include "engine/core/class_info.h"
#include "engine/time/routines.h"

namespace game {

class ChestGenerator : public eng::ComponentOf<ChestGenerator> {
public:
    static constexpr const char* kClassName = "ChestGenerator";
    static void describe(eng::ClassBuilder<ChestGenerator>& b);

    static constexpr int kItems = 32;
    static constexpr float kFirstDrop = 1;
    static constexpr float kEvery = 3;  // also how long an item falls

    eng::ObjRef newer;      // the container
    eng::PrefabRef item;    // one dropped item

    void onEnable() override;

private:
    eng::Routine drops();
    void freeze(eng::GameObject* dropped);
};

}  // namespace game
