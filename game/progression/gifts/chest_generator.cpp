/*
 * Refills a container with falling items on a timer. onEnable clears the old items, stops a run
 * still going and starts drops, which makes one item per round and freezes the one before it.
 */
#include "game/progression/gifts/chest_generator.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/runtime.h"

namespace game {

void ChestGenerator::describe(eng::ClassBuilder<ChestGenerator>& b) {
    b.field("newer", &ChestGenerator::newer);
    b.field("item", &ChestGenerator::item);
}

void ChestGenerator::onEnable() {
    eng::GameObject* box = newer.get();
    if (!box) return;
    // Children are copied to a list first, so destroying them cannot disturb the loop.
    const std::vector<eng::GameObject*> old(box->children().begin(), box->children().end());
    for (eng::GameObject* c : old) rt().world.destroy(c);
    // Switched off and on again during its drops: the chest starts over.
    rt().routines.stopAll(*this);
    rt().routines.start(*this, drops());
}

eng::Routine ChestGenerator::drops() {
    co_await eng::WaitSeconds{kFirstDrop};
    eng::GameObject* last = nullptr;
    for (int i = 0; i < kItems; ++i) {
        eng::GameObject* box = newer.get();
        const eng::GameObject* source = item.proto.get();
        // Looked up again each round, since the container or the item may have gone during the
        // wait.
        if (!box || !source) co_return;
        eng::GameObject* dropped = rt().world.instantiate(*source, box);
        dropped->setLocalPosition({0, 0, 0});
        dropped->setLocalScale({2, 2, 2});
        dropped->setLocalEuler({0, 0, static_cast<float>(rt().random.range(0, 180))});
        dropped->setActive(true);
        // The first item, dropped at 1 second, is frozen at 4, as the second appears.
        if (last) freeze(last);
        last = dropped;
        co_await eng::WaitSeconds{kEvery};
    }
    // No later round follows to freeze the last item.
    freeze(last);
}

// Come to rest: its fall stops where it is.
void ChestGenerator::freeze(eng::GameObject* dropped) {
    if (auto* a = dropped ? dropped->get<eng::Animator>() : nullptr) a->setEnabled(false);
}

}  // namespace game
